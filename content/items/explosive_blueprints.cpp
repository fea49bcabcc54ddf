#include "content/items/explosive_blueprints.h"

#include <string>

#include "content/items/item_looks.h"
#include "content/items/mesh_shapes.h"
#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "game/effects/closed_circle.h"
#include "game/effects/regular_polygon.h"
#include "game/effects/scale_animation.h"
#include "game/items/explosive_item.h"
#include "game/items/item_area.h"

namespace content::items {
namespace {

using engine::MeshData;
using ItemSystem::ExplosiveType;
namespace sh = content::shapes;

constexpr float kStickRadius = 0.065f;
constexpr float kStickLength = 0.42f;

// A dynamite stick lying along x with its centre at (0, y, z).
MeshData Stick(float y, float z) {
  return sh::Faceted(
      sh::Transformed(engine::Meshes::Cylinder(kStickRadius, kStickLength, 8), sh::Place({0, y, z}, {0, 0, 90})));
}
MeshData Band(float x, float height, float depth, float y) {
  return sh::Faceted(sh::Transformed(engine::Meshes::Box({0.07f, height, depth}), sh::Place({x, y, 0})));
}
MeshData Fuse(glm::vec3 base, float tilt) {
  return sh::Faceted(sh::Transformed(engine::Meshes::Cylinder(0.014f, 0.14f, 5),
                                     sh::Place(base + glm::vec3(0.03f, 0.06f, 0), {0, 0, -tilt})));
}

// Two sticks side by side.
MeshData PairSticks() {
  MeshData sticks = Stick(kStickRadius, -0.068f);
  sh::Append(sticks, Stick(kStickRadius, 0.068f));
  return sticks;
}
MeshData PairTape() { return Band(0.08f, 0.14f, 0.28f, kStickRadius); }
MeshData PairFuse() { return Fuse({0.21f, 0.1f, 0}, 35); }

// A pyramid of six: three, two, one.
MeshData PyramidSticks() {
  MeshData sticks;
  const float row = kStickRadius * 1.75f;
  for (int i = -1; i <= 1; ++i) sh::Append(sticks, Stick(kStickRadius, 0.136f * static_cast<float>(i)));
  for (int i = 0; i < 2; ++i) sh::Append(sticks, Stick(kStickRadius + row, -0.068f + 0.136f * static_cast<float>(i)));
  sh::Append(sticks, Stick(kStickRadius + 2 * row, 0));
  return sticks;
}
MeshData PyramidTape() {
  MeshData tape = Band(-0.1f, 0.38f, 0.42f, 0.17f);
  sh::Append(tape, Band(0.1f, 0.38f, 0.42f, 0.17f));
  return tape;
}
MeshData PyramidFuse() { return Fuse({0.21f, 0.3f, 0}, 30); }

// A slab of plastic explosive with its timer box.
MeshData PlasticSlab() {
  return sh::Transformed(sh::RoughBox({0.46f, 0.16f, 0.32f}, 0.012f, 21), sh::Place({0, 0.08f, 0}));
}
MeshData PlasticTimer() {
  MeshData timer = sh::Faceted(sh::Transformed(engine::Meshes::Box({0.16f, 0.07f, 0.13f}), sh::Place({0, 0.195f, 0})));
  sh::Append(timer, Band(-0.16f, 0.17f, 0.34f, 0.08f));
  return timer;
}
MeshData PlasticWire() { return Fuse({0.02f, 0.17f, 0}, 60); }

// A crate of dynamite with the stick ends showing.
MeshData Crate() { return sh::Transformed(sh::RoughBox({0.48f, 0.34f, 0.38f}, 0.01f, 31), sh::Place({0, 0.17f, 0})); }
MeshData CrateSlats() {
  MeshData slats = Band(-0.17f, 0.36f, 0.4f, 0.17f);
  sh::Append(slats, Band(0.17f, 0.36f, 0.4f, 0.17f));
  return slats;
}
MeshData CrateSticks() {
  MeshData sticks;
  for (int i = -1; i <= 1; ++i) {
    sh::Append(sticks, sh::Faceted(sh::Transformed(engine::Meshes::Cylinder(kStickRadius, 0.2f, 8),
                                                   sh::Place({0.11f * static_cast<float>(i), 0.36f, 0}))));
  }
  return sticks;
}
MeshData CrateFuse() { return Fuse({0.11f, 0.4f, 0}, 20); }

struct ExplosiveLook {
  ExplosiveType type;
  MeshData (*body)();
  const char* bodyMaterial;
  engine::Color bodyColor;
  MeshData (*trim)();
  MeshData (*fuse)();
  glm::vec3 spark;                 // where the fuse burns
  MeshData (*sticks)() = nullptr;  // dynamite showing out of a crate
};

const ExplosiveLook kLooks[] = {
    {ExplosiveType::Level1,
     PairSticks,
     "explosive_dynamite",
     palette::kDynamite,
     PairTape,
     PairFuse,
     {0.27f, 0.23f, 0}},
    {ExplosiveType::Level2,
     PyramidSticks,
     "explosive_dynamite",
     palette::kDynamite,
     PyramidTape,
     PyramidFuse,
     {0.27f, 0.42f, 0}},
    {ExplosiveType::Level3,
     PlasticSlab,
     "explosive_plastic",
     palette::kPlastic,
     PlasticTimer,
     PlasticWire,
     {0.1f, 0.29f, 0}},
    {ExplosiveType::Level4,
     Crate,
     "explosive_crate",
     palette::kCrate,
     CrateSlats,
     CrateFuse,
     {0.16f, 0.53f, 0},
     CrateSticks},
};

MeshData Spark() { return engine::Meshes::Sphere(0.045f, 8, 6); }
MeshData UnitDisc() { return engine::Meshes::RegularPolygon(1, 48); }

// The ground ring: a spinning red line ring over a faint disc, growing in whenever it is shown.
ItemSystem::ItemArea& BuildArea(engine::GameObject& root) {
  engine::Scene& scene = root.scene();
  engine::GameObject& areaObject = scene.CreateObject("Area", &root.transform());
  areaObject.transform().SetLocalPosition({0, 0.04f, 0});
  auto& area = areaObject.AddComponent<ItemSystem::ItemArea>();
  area.rotationSpeed = 40;
  area.scaleSpeed = 3;

  engine::GameObject& ring = scene.CreateObject("Ring", &areaObject.transform());
  ring.transform().SetLocalRotation(engine::Euler(area.originEuler));
  auto& line = ring.AddComponent<engine::LineRenderer>();
  line.SetUseWorldSpace(false);
  line.SetAlignment(engine::LineAlignment::TransformZ);
  line.SetWidth(0.09f);
  line.SetMaterial(GlowMaterial(scene, "explosive_ring", palette::kBlastRing));
  auto& circle = ring.AddComponent<ClosedCircle>();
  circle.numSegments = 72;
  area.closedCircle = &circle;

  const engine::Color faint(glm::vec3(palette::kBlastRing), 0.22f);
  engine::MeshRenderer& disc = AddModel(ring, "explosive_disc", UnitDisc, GlowMaterial(scene, "explosive_disc", faint));
  disc.SetCastShadows(false);
  disc.transform().SetLocalPosition({0, 0, 0.015f});
  area.regularPolygon = &disc.gameObject().AddComponent<RegularPolygon>();
  return area;
}

void BuildExplosive(engine::GameObject& root, const ExplosiveLook& look) {
  engine::Scene& scene = root.scene();
  auto& item = root.AddComponent<ItemSystem::ExplosiveItem>();
  item.type = look.type;
  engine::GameObject& visual = scene.CreateObject("Visual", &root.transform());
  item.visual = &visual.transform();
  const std::string grade(ItemSystem::ToString(look.type));
  AddModel(visual, "explosive_body_" + grade, look.body, SolidMaterial(scene, look.bodyMaterial, look.bodyColor));
  AddModel(visual, "explosive_trim_" + grade, look.trim, SolidMaterial(scene, "explosive_tape", palette::kTape));
  AddModel(visual, "explosive_fuse_" + grade, look.fuse, SolidMaterial(scene, "explosive_fuse", palette::kFuse));
  if (look.sticks) {
    AddModel(visual, "explosive_sticks_" + grade, look.sticks,
             SolidMaterial(scene, "explosive_dynamite", palette::kDynamite));
  }
  engine::MeshRenderer& spark =
      AddModel(visual, "explosive_spark", Spark, GlowMaterial(scene, "explosive_spark", palette::kSpark));
  spark.SetCastShadows(false);
  spark.transform().SetLocalPosition(look.spark);
  auto& flicker = spark.gameObject().AddComponent<ScaleAnimation>();
  flicker.scaleAmount = 1.7f;
  flicker.duration = 0.16f;
  item.area = &BuildArea(root);
}

}  // namespace

ItemSystem::ExplosiveItemsDataSO RegisterExplosiveBlueprints(engine::BlueprintLibrary& library) {
  ItemSystem::ExplosiveItemsDataSO data;
  for (const ExplosiveLook& look : kLooks) {
    const std::string name = "Explosive" + std::string(ItemSystem::ToString(look.type));
    data.Items.push_back(
        {&library.Register(name, [&look](engine::GameObject& root) { BuildExplosive(root, look); }), look.type});
  }
  return data;
}

}  // namespace content::items
