#include "content/story/owner_builder.h"
#include "content/common/swatches.h"

#include <memory>
#include <string>

#include "content/characters/figure_looks.h"
#include "content/characters/figure_motion.h"
#include "content/characters/figure_rig.h"
#include "content/common/shapes.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/character_skin.h"
#include "game/core/npc.h"
#include "game/core/npc_wave.h"
#include "game/world/interaction_trigger.h"

namespace content {
namespace {

using engine::ColorFromHex;

constexpr float kGreetingRadius = 2.6f;
constexpr std::uint32_t kShirts[] = {0x6CC07A, 0x3D7BE0, 0xE8553A, 0x9B59D0};

engine::Engine& E(const engine::Transform& transform) { return transform.gameObject().scene().engine(); }

engine::GameObject& Piece(engine::Transform& parent, const char* name) {
  return parent.gameObject().scene().CreateObject(name, &parent);
}

void Shape(engine::GameObject& piece, const std::shared_ptr<engine::Mesh>& mesh, engine::Color color,
           glm::vec3 position, glm::vec3 size) {
  engine::GameObject& part = piece.scene().CreateObject("Part", &piece.transform());
  part.transform().SetLocalPosition(position);
  part.transform().SetLocalScale(size);
  part.AddComponent<engine::MeshRenderer>(mesh, WhiteMaterial(E(piece.transform()), "Outfit")).SetColor(color);
}

// The four outfit pieces, by index: 0 a straw hat, 1 glasses, 2 a bow tie, 3 a top hat.
std::vector<engine::GameObject*> BuildOutfit(const FigureRig& rig) {
  engine::Engine& engine = E(*rig.head);
  std::vector<engine::GameObject*> outfit;
  engine::GameObject& straw = Piece(*rig.head, "StrawHat");
  Shape(straw, TrunkMesh(engine), swatch::kPlankLight, {0, 0.53f, 0}, {0.8f, 0.04f, 0.8f});
  Shape(straw, TrunkMesh(engine), swatch::kPlank, {0, 0.63f, 0}, {0.46f, 0.18f, 0.46f});
  Shape(straw, TrunkMesh(engine), swatch::kRedDark, {0, 0.57f, 0}, {0.47f, 0.05f, 0.47f});
  outfit.push_back(&straw);
  engine::GameObject& glasses = Piece(*rig.head, "Glasses");
  for (const float side : {-1.0f, 1.0f}) {
    Shape(glasses, BoxMesh(engine), swatch::kInk, {0.09f * side, 0.36f, 0.235f}, {0.12f, 0.09f, 0.03f});
  }
  Shape(glasses, BoxMesh(engine), swatch::kInk, {0, 0.38f, 0.235f}, {0.1f, 0.025f, 0.03f});
  outfit.push_back(&glasses);
  engine::GameObject& bowTie = Piece(*rig.spine, "BowTie");
  for (const float side : {-1.0f, 1.0f}) {
    Shape(bowTie, BoxMesh(engine), swatch::kRed, {0.07f * side, 0.6f, 0.2f}, {0.12f, 0.1f, 0.05f});
  }
  Shape(bowTie, BoxMesh(engine), swatch::kRedDark, {0, 0.6f, 0.21f}, {0.05f, 0.06f, 0.05f});
  outfit.push_back(&bowTie);
  engine::GameObject& topHat = Piece(*rig.head, "TopHat");
  Shape(topHat, TrunkMesh(engine), swatch::kInk, {0, 0.55f, 0}, {0.66f, 0.04f, 0.66f});
  Shape(topHat, TrunkMesh(engine), swatch::kInk, {0, 0.75f, 0}, {0.42f, 0.4f, 0.42f});
  Shape(topHat, TrunkMesh(engine), swatch::kGold, {0, 0.61f, 0}, {0.43f, 0.07f, 0.43f});
  outfit.push_back(&topHat);
  return outfit;
}

}  // namespace

Npc& BuildOwner(engine::GameObject& root) {
  const FigureRig rig = BuildFigureRig(root);
  auto& skin = root.AddComponent<CharacterSkin>();
  BuildFigureLooks(root, rig, skin);
  skin.SelectSkin("Default");

  auto& npc = root.AddComponent<Npc>();
  engine::AssetRegistry& assets = engine::AssetRegistry::Of(root.scene().engine());
  for (std::size_t i = 0; i < std::size(kShirts); ++i) {
    const engine::Color color = ColorFromHex(kShirts[i]);
    npc.materials.push_back(assets.GetMaterial("owner_shirt_" + std::to_string(i), [color] {
      return std::make_shared<engine::Material>(color, "OwnerShirt");
    }));
  }
  // The shirt's colour comes from the skin's material, so the torso is tinted white.
  for (const FigureRig::Part& part : rig.parts) {
    if (part.region != BodyRegion::Shirt) continue;
    npc.skinnedMeshRenderer = part.renderer;
    part.renderer->SetColor(engine::Colors::white);
    break;
  }
  npc.outfit = BuildOutfit(rig);

  auto& animator = root.AddComponent<engine::Animator>();
  animator.SetController(FigureAnimatorController());
  npc.animator = &animator;
  auto& wave = root.AddComponent<NpcWave>();
  wave.animator = &animator;
  wave.shoulder = rig.spine->Find("RightUpperArm");

  auto& body = root.AddComponent<engine::CapsuleCollider>();
  body.SetDimensions(0.35f, 1.8f, {0, 0.9f, 0});
  engine::GameObject& area = root.scene().CreateObject("Trigger", &root.transform());
  auto& greeting = area.AddComponent<engine::SphereCollider>();
  greeting.SetRadius(kGreetingRadius);
  greeting.SetIsTrigger(true);
  auto& trigger = area.AddComponent<InteractionTrigger>();
  trigger.baseCollider = &greeting;
  npc.trigger = &trigger;
  npc.SetSkin(0);
  return npc;
}

}  // namespace content
