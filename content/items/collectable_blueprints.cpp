#include "content/items/collectable_blueprints.h"

#include <array>
#include <functional>
#include <string>

#include "content/items/item_looks.h"
#include "content/items/mesh_shapes.h"
#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_simplifier.h"
#include "engine/render/particle_system.h"
#include "game/items/collectable_item.h"
#include "game/world/layers.h"

namespace content::items {
namespace {

using engine::MeshData;
using ItemSystem::CollectableType;
namespace sh = content::shapes;

// One look of a piece of debris: its mesh (resting on y = 0), the material it wears and the
// triangles of the coarsest mesh that stands in for it where it looks small (0: none).
struct DebrisShape {
  const char* mesh;
  MeshData (*make)();
  const char* material;
  engine::Color color;
  int farTriangles = 0;
};

MeshData Raised(MeshData mesh, float lift) { return sh::Transformed(std::move(mesh), sh::Place({0, lift, 0})); }

MeshData StoneChunk() { return Raised(sh::Rock({0.56f, 0.42f, 0.5f}, 11), 0.17f); }
MeshData StoneSlab() { return Raised(sh::Rock({0.62f, 0.3f, 0.46f}, 23), 0.12f); }
MeshData StonePebbles() {
  MeshData pebbles = Raised(sh::Rock({0.4f, 0.34f, 0.38f}, 37), 0.14f);
  sh::Append(pebbles, sh::Transformed(sh::Rock({0.28f, 0.22f, 0.26f}, 41), sh::Place({0.26f, 0.09f, 0.1f})));
  return pebbles;
}

MeshData LongPlank() { return Raised(sh::RoughBox({0.66f, 0.09f, 0.18f}, 0.015f, 5), 0.045f); }
MeshData ShortPlank() {
  return sh::Transformed(sh::RoughBox({0.42f, 0.11f, 0.16f}, 0.02f, 9), sh::Place({0, 0.055f, 0}, {0, 0, 0}));
}
MeshData CrossedPlanks() {
  MeshData planks = Raised(sh::RoughBox({0.56f, 0.08f, 0.14f}, 0.015f, 13), 0.04f);
  sh::Append(planks,
             sh::Transformed(sh::RoughBox({0.5f, 0.08f, 0.13f}, 0.015f, 17), sh::Place({0, 0.11f, 0}, {0, 55, 6})));
  return planks;
}

MeshData PipePiece() {
  return sh::Faceted(sh::Transformed(engine::Meshes::Cylinder(0.085f, 0.5f, 7), sh::Place({0, 0.085f, 0}, {0, 0, 90})));
}
MeshData BentPlate() {
  MeshData plate =
      sh::Transformed(sh::RoughBox({0.3f, 0.035f, 0.26f}, 0.01f, 3), sh::Place({-0.13f, 0.06f, 0}, {0, 0, -22}));
  sh::Append(plate,
             sh::Transformed(sh::RoughBox({0.28f, 0.035f, 0.26f}, 0.01f, 7), sh::Place({0.13f, 0.06f, 0}, {0, 0, 22})));
  return plate;
}
MeshData BeamPiece() {
  MeshData beam = sh::Faceted(sh::Transformed(engine::Meshes::Box({0.5f, 0.03f, 0.2f}), sh::Place({0, 0.015f, 0})));
  sh::Append(beam, sh::Faceted(sh::Transformed(engine::Meshes::Box({0.5f, 0.16f, 0.04f}), sh::Place({0, 0.11f, 0}))));
  sh::Append(beam, sh::Faceted(sh::Transformed(engine::Meshes::Box({0.5f, 0.03f, 0.2f}), sh::Place({0, 0.205f, 0}))));
  return beam;
}

MeshData Banknotes() {
  return sh::Faceted(sh::Transformed(engine::Meshes::Box({0.44f, 0.1f, 0.24f}), sh::Place({0, 0.05f, 0})));
}
MeshData MoneyBand() {
  return sh::Faceted(sh::Transformed(engine::Meshes::Box({0.1f, 0.108f, 0.248f}), sh::Place({0, 0.05f, 0})));
}

constexpr std::array kStoneShapes{
    DebrisShape{"debris_stone_chunk", StoneChunk, "debris_stone", palette::kStone, 18},
    DebrisShape{"debris_stone_slab", StoneSlab, "debris_stone_dark", palette::kStoneDark, 18},
    DebrisShape{"debris_stone_pebbles", StonePebbles, "debris_stone", palette::kStone, 36},
};
constexpr std::array kWoodShapes{
    DebrisShape{"debris_wood_long", LongPlank, "debris_wood", palette::kWood},
    DebrisShape{"debris_wood_short", ShortPlank, "debris_wood_dark", palette::kWoodDark},
    DebrisShape{"debris_wood_crossed", CrossedPlanks, "debris_wood", palette::kWood},
};
constexpr std::array kMetalShapes{
    DebrisShape{"debris_metal_pipe", PipePiece, "debris_metal", palette::kMetal},
    DebrisShape{"debris_metal_plate", BentPlate, "debris_metal_rust", palette::kRust},
    DebrisShape{"debris_metal_beam", BeamPiece, "debris_metal", palette::kMetal},
};

// Debris is drawn larger than its modelled size so it reads from the follow camera.
constexpr float kDebrisScale = 1.4f;
constexpr glm::vec3 kDebrisBox = glm::vec3(0.46f, 0.26f, 0.4f) * kDebrisScale;
// Not scaled, because BuildMoney leaves its models at their modelled size; it leaves a small
// margin around the notes.
constexpr glm::vec3 kMoneyBox{0.46f, 0.14f, 0.26f};

// A few soft white puffs spreading low over the ground.
engine::ParticleSystem& AddLandingPuff(engine::GameObject& root) {
  // The puff hangs under the root and not under the visual, so it does not hop along with the
  // model.
  engine::GameObject& object = root.scene().CreateObject("Puff", &root.transform());
  object.transform().SetLocalPosition({0, 0.08f, 0});
  auto& puff = object.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& settings = puff.settings();
  // Waits for an explicit play instead of going off as soon as the item appears.
  settings.playOnAwake = false;
  settings.duration = 0.1f;
  // Room for one burst of 7 with one to spare; raise it along with burstCount.
  settings.maxParticles = 8;
  settings.burstCount = 7;
  settings.startLifetime = {0.3f, 0.45f};
  settings.startSpeed = {0.8f, 1.6f};
  settings.startSize = {0.12f, 0.22f};
  settings.startColor = engine::Color(1, 1, 1, 0.85f);
  settings.endSizeMultiplier = 1.8f;
  settings.drag = 3;
  settings.gravityModifier = -0.03f;
  settings.shape = engine::ParticleShape::Circle;
  settings.shapeRadius = 0.15f;
  // Puffs already thrown out stay where they are on the ground when the item moves on.
  settings.simulationSpace = engine::ParticleSimulationSpace::World;
  settings.colorOverLifetime = {{{0, engine::Colors::white}, {1, engine::Color(1, 1, 1, 0)}}};
  return puff;
}

// The root carries the collider and the item; the model hangs under the visual child, which hops.
ItemSystem::CollectableItem& BuildCollectable(engine::GameObject& root, CollectableType type, glm::vec3 box) {
  root.SetLayer(Layers::Collectable);
  auto& collider = root.AddComponent<engine::BoxCollider>();
  collider.SetSize(box);
  collider.SetCenter({0, box.y * 0.5f, 0});
  auto& item = root.AddComponent<ItemSystem::CollectableItem>();
  item.type = type;
  item.visual = &root.scene().CreateObject("Visual", &root.transform()).transform();
  item.landingPuff = &AddLandingPuff(root);
  return item;
}

// Debris lies by the hundred over the plot: the rocks (of many faces, where the planks, pipes
// and plates are a few boxes) have coarser stand-ins where a piece covers less of the view's
// height than these shares: one halfway to the far one, and the far one (also in the shadow map).
constexpr float kHalfwayBelowScreenHeight = 0.06f;
constexpr float kFarBelowScreenHeight = 0.03f;

void AddStandIns(engine::Mesh& mesh, int farTriangles) {
  if (farTriangles == 0 || mesh.coarser()) return;
  auto far = std::make_shared<engine::Mesh>(engine::CoarserMesh(mesh.data(), farTriangles));
  const int halfway = (mesh.indexCount() / 3 + farTriangles) / 2;
  auto between = std::make_shared<engine::Mesh>(engine::CoarserMesh(mesh.data(), halfway));
  between->SetCoarser(std::move(far), kFarBelowScreenHeight);
  mesh.SetCoarser(std::move(between), kHalfwayBelowScreenHeight);
}

template <std::size_t N>
void BuildDebris(engine::GameObject& root, CollectableType type, const std::array<DebrisShape, N>& shapes) {
  ItemSystem::CollectableItem& item = BuildCollectable(root, type, kDebrisBox);
  const DebrisShape& shape = shapes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
  engine::MeshRenderer& model = AddModel(item.visual->gameObject(), shape.mesh, shape.make,
                                         SolidMaterial(root.scene(), shape.material, shape.color));
  AddStandIns(*model.mesh(), shape.farTriangles);
  model.transform().SetLocalRotation(engine::Euler(0, engine::Random::Range(0.0f, 360.0f), 0));
  model.transform().SetLocalScale(glm::vec3(kDebrisScale));
}

void BuildMoney(engine::GameObject& root) {
  ItemSystem::CollectableItem& item = BuildCollectable(root, CollectableType::Money, kMoneyBox);
  engine::GameObject& visual = item.visual->gameObject();
  AddModel(visual, "money_notes", Banknotes, SolidMaterial(root.scene(), "money_notes", palette::kMoney));
  AddModel(visual, "money_band", MoneyBand, SolidMaterial(root.scene(), "money_band", palette::kMoneyBand));
}

}  // namespace

ItemSystem::CollectableItemsDataSO RegisterCollectableBlueprints(engine::BlueprintLibrary& library) {
  ItemSystem::CollectableItemsDataSO data;
  const auto add = [&](const char* name, CollectableType type, std::function<void(engine::GameObject&)> build) {
    // The list stores the address of what the library returns, so the library has to outlive the
    // list and keep its entries in place.
    data.Items.push_back({&library.Register(name, std::move(build)), type});
  };
  add("CollectableMoney", CollectableType::Money, BuildMoney);
  // The lambda captures nothing, since the shape table has static storage and is still there
  // whenever the blueprint is built.
  add("CollectableStone", CollectableType::Stone,
      [](engine::GameObject& root) { BuildDebris(root, CollectableType::Stone, kStoneShapes); });
  add("CollectableWood", CollectableType::Wood,
      [](engine::GameObject& root) { BuildDebris(root, CollectableType::Wood, kWoodShapes); });
  add("CollectableMetal", CollectableType::Metal,
      [](engine::GameObject& root) { BuildDebris(root, CollectableType::Metal, kMetalShapes); });
  return data;
}

}  // namespace content::items
