#include "content/characters/figure_looks.h"
#include "content/common/swatches.h"

#include <memory>
#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/character_skin.h"
#include "game/characters/skin_outfit.h"

namespace content {
namespace {

using engine::Color;
using engine::ColorFromHex;

enum class Headwear { None, HardHat, Cap, Helmet, LongHair, ShortHair };

struct Look {
  const char* id;
  Color skin, shirt, trousers, shoes, hands;
  Headwear headwear;
  Color headwearColor;
};

const Look kLooks[] = {
    {"Default", swatch::kSkin, swatch::kBlue, swatch::kInkSoft, swatch::kInk, swatch::kSkin, Headwear::ShortHair,
     ColorFromHex(0x4A3020)},
    {"Player", swatch::kSkin, swatch::kOrange, swatch::kBlueDark, ColorFromHex(0x5A3A22), ColorFromHex(0xF2C14E),
     Headwear::HardHat, swatch::kYellow},
    {"NPCMale1", ColorFromHex(0xE0A57A), swatch::kGreen, ColorFromHex(0x8B6B4A), ColorFromHex(0x3A2A1E),
     ColorFromHex(0xE0A57A), Headwear::Cap, swatch::kRedDark},
    {"NPCFemale1", ColorFromHex(0xF3CFB3), swatch::kPurple, ColorFromHex(0x6B4FA0), swatch::kCream,
     ColorFromHex(0xF3CFB3), Headwear::LongHair, ColorFromHex(0x8A4B2A)},
    {"WorkerMale1", ColorFromHex(0xC98E63), swatch::kYellow, ColorFromHex(0x4F4F4F), swatch::kInk,
     ColorFromHex(0x6D6D6D), Headwear::HardHat, swatch::kFlame},
    {"PoliceMale1", ColorFromHex(0xF0C29A), ColorFromHex(0x2B4A8F), ColorFromHex(0x1F2A44), swatch::kInk,
     ColorFromHex(0xF0C29A), Headwear::Cap, ColorFromHex(0x1F2A44)},
    {"Fireman", ColorFromHex(0xF0C29A), swatch::kRed, ColorFromHex(0x3A3A3A), swatch::kInk, ColorFromHex(0x3A3A3A),
     Headwear::Helmet, swatch::kGold},
};

engine::GameObject* SkinField(CharacterSkin& skin, std::string_view id, engine::GameObject* look) {
  if (id == "Default") return skin.skinDefault = look;
  if (id == "Player") return skin.skinPlayer = look;
  if (id == "NPCMale1") return skin.skinNpcMale1 = look;
  if (id == "NPCFemale1") return skin.skinNpcFemale1 = look;
  if (id == "WorkerMale1") return skin.skinWorkerMale1 = look;
  if (id == "PoliceMale1") return skin.skinPoliceMale1 = look;
  if (id == "Fireman") return skin.skinFireman = look;
  return nullptr;
}

class HeadwearBuilder {
 public:
  HeadwearBuilder(engine::GameObject& character, engine::Transform& head)
      : scene_(&character.scene()), assets_(&engine::AssetRegistry::Of(character.scene().engine())), head_(&head) {
    material_ = assets_->GetMaterial(
        "figure_body", [] { return std::make_shared<engine::Material>(engine::Colors::white, "FigureBody"); });
  }

  // A piece of headwear, hidden until its look is shown.
  engine::GameObject* Build(const Look& look) {
    using engine::Meshes::Box;
    using engine::Meshes::Cylinder;
    using engine::Meshes::Sphere;
    if (look.headwear == Headwear::None) return nullptr;
    engine::GameObject& piece = scene_->CreateObject(std::string(look.id) + "Headwear", head_);
    piece.transform().SetLocalPosition({0, 0.24f, 0});
    piece.transform().SetLocalScale(glm::vec3(1.24f));
    switch (look.headwear) {
      case Headwear::HardHat:
        Add(
            piece, "hat_dome", [] { return Sphere(0.23f, 10, 6); }, {0, 0.16f, -0.01f}, {1, 0.7f, 1.05f},
            look.headwearColor);
        Add(
            piece, "hat_brim", [] { return Cylinder(0.25f, 0.03f, 12); }, {0, 0.075f, 0.03f}, glm::vec3(1),
            look.headwearColor);
        break;
      case Headwear::Cap:
        Add(
            piece, "cap_crown", [] { return Cylinder(0.215f, 0.12f, 10); }, {0, 0.13f, 0}, glm::vec3(1),
            look.headwearColor);
        Add(
            piece, "cap_peak",
            [] {
              return Box({0.26f, 0.025f, 0.16f});
            },
            {0, 0.08f, 0.24f}, glm::vec3(1), look.headwearColor);
        break;
      case Headwear::Helmet:
        Add(
            piece, "helmet_dome", [] { return Sphere(0.24f, 10, 6); }, {0, 0.06f, -0.01f}, {1, 0.8f, 1.05f},
            look.headwearColor);
        Add(
            piece, "helmet_tail",
            [] {
              return Box({0.3f, 0.04f, 0.18f});
            },
            {0, 0.0f, -0.24f}, glm::vec3(1), look.headwearColor);
        break;
      case Headwear::LongHair:
        Add(
            piece, "hair_top", [] { return Sphere(0.225f, 10, 6); }, {0, 0.04f, -0.03f}, {1, 0.9f, 1},
            look.headwearColor);
        Add(
            piece, "hair_long",
            [] {
              return Box({0.36f, 0.34f, 0.14f});
            },
            {0, -0.14f, -0.13f}, glm::vec3(1), look.headwearColor);
        break;
      case Headwear::ShortHair:
        Add(
            piece, "hair_short", [] { return Sphere(0.222f, 10, 6); }, {0, 0.05f, -0.025f}, {1, 0.8f, 1},
            look.headwearColor);
        break;
      case Headwear::None: break;
    }
    piece.SetActive(false);
    return &piece;
  }

 private:
  void Add(engine::GameObject& piece, const char* mesh, const engine::AssetRegistry::MeshMaker& make,
           glm::vec3 position, glm::vec3 scale, Color color) {
    engine::GameObject& part = scene_->CreateObject(mesh, &piece.transform());
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalScale(scale);
    part.AddComponent<engine::MeshRenderer>(assets_->GetMesh(std::string("figure_") + mesh, make), material_)
        .SetColor(color);
  }

  engine::Scene* scene_;
  engine::AssetRegistry* assets_;
  engine::Transform* head_;
  std::shared_ptr<engine::Material> material_;
};

Color RegionColor(const Look& look, BodyRegion region) {
  switch (region) {
    case BodyRegion::Skin: return look.skin;
    case BodyRegion::Shirt: return look.shirt;
    case BodyRegion::Trousers: return look.trousers;
    case BodyRegion::Shoes: return look.shoes;
    case BodyRegion::Hands: return look.hands;
    case BodyRegion::Eyes: return swatch::kInk;
  }
  return look.skin;
}

}  // namespace

void BuildFigureLooks(engine::GameObject& character, const FigureRig& rig, CharacterSkin& skin) {
  HeadwearBuilder headwear(character, *rig.head);
  engine::GameObject& looks = character.scene().CreateObject("Looks", &character.transform());
  for (const Look& look : kLooks) {
    engine::GameObject& object = character.scene().CreateObject(look.id, &looks.transform());
    auto& outfit = object.AddComponent<SkinOutfit>();
    for (const FigureRig::Part& part : rig.parts)
      outfit.paints.push_back({part.renderer, RegionColor(look, part.region)});
    if (engine::GameObject* piece = headwear.Build(look)) outfit.pieces.push_back(piece);
    object.SetActive(false);
    SkinField(skin, look.id, &object);
  }
  for (const FigureRig::Part& part : rig.parts) skin.SkinnedMeshRenderer.push_back(part.renderer);
}

}  // namespace content
