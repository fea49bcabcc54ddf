#include "content/characters/figure_looks.h"

#include <array>
#include <memory>
#include <string>

#include "content/characters/outfit_pieces.h"
#include "content/common/swatches.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/character_skin.h"
#include "game/characters/skin_outfit.h"

namespace content {
namespace {

using engine::Color;
using engine::ColorFromHex;
using Piece = OutfitPiece;

struct Worn {
  Piece piece = Piece::None;
  Color color{};
};

struct Colors {
  Color skin, hair, shirt, trousers, shoes, hands;
};

struct Look {
  const char* id;
  engine::GameObject* CharacterSkin::*field;
  Colors colors;
  std::array<Worn, 4> worn;
};

// Skin tones, hair colours and two cloth shades the palette lacks; the rest is the game's palette.
constexpr Color kPale = ColorFromHex(0xF3CFB3);
constexpr Color kTan = ColorFromHex(0xE0A57A);
constexpr Color kBrown = ColorFromHex(0xC68642);
constexpr Color kDeep = ColorFromHex(0x8D5A3B);
constexpr Color kHairBrown = ColorFromHex(0x4A3020);
constexpr Color kHairBlack = ColorFromHex(0x231A16);
constexpr Color kHairAuburn = ColorFromHex(0x8A4B2A);
constexpr Color kHairBlond = ColorFromHex(0xE8C169);
constexpr Color kHairGinger = ColorFromHex(0xC4612B);
constexpr Color kHairGrey = ColorFromHex(0xB9B4AC);
constexpr Color kNavy = ColorFromHex(0x1F2A44);
constexpr Color kGlove = ColorFromHex(0xF2C14E);
constexpr Color kPeach = ColorFromHex(0xF0C29A);
constexpr Color kUniform = ColorFromHex(0x2B4A8F);
constexpr Color kViolet = ColorFromHex(0x6B4FA0);
namespace sw = swatch;

const Look kLooks[] = {
    {"Default",
     &CharacterSkin::skinDefault,
     {sw::kSkin, kHairBrown, sw::kBlue, sw::kInkSoft, sw::kInk, sw::kSkin},
     {{{Piece::ShortHair, kHairBrown}}}},
    {"Player",
     &CharacterSkin::skinPlayer,
     {sw::kSkin, kHairBrown, sw::kOrange, sw::kBlueDark, sw::kDoor, kGlove},
     {{{Piece::ShortHair, kHairBrown}, {Piece::HardHat, sw::kYellow}, {Piece::ReflectiveBands, sw::kCream}}}},
    {"NPCMale1",
     &CharacterSkin::skinNpcMale1,
     {kTan, kHairBrown, sw::kGreen, sw::kWoodDark, sw::kInk, kTan},
     {{{Piece::ShortHair, kHairBrown}, {Piece::Cap, sw::kRedDark}}}},
    {"NPCMale2",
     &CharacterSkin::skinNpcMale2,
     {sw::kSkin, kHairBlack, sw::kCream, sw::kSlate, sw::kInk, sw::kSkin},
     {{{Piece::ShortHair, kHairBlack}, {Piece::Tie, sw::kRed}, {Piece::Glasses, sw::kInk}}}},
    {"NPCMale3",
     &CharacterSkin::skinNpcMale3,
     {kPale, kHairAuburn, sw::kAmber, sw::kBlueDark, sw::kDoor, kPale},
     {{{Piece::Beanie, sw::kGreenDark}, {Piece::Beard, kHairAuburn}}}},
    {"NPCMale4",
     &CharacterSkin::skinNpcMale4,
     {kDeep, kHairGrey, sw::kCyan, sw::kSand, sw::kDoor, kDeep},
     {{{Piece::Moustache, kHairGrey}}}},
    {"NPCMale5",
     &CharacterSkin::skinNpcMale5,
     {kBrown, kHairBlack, sw::kPink, sw::kInk, sw::kWhite, kBrown},
     {{{Piece::Mohawk, sw::kPurple}}}},
    {"NPCMale6",
     &CharacterSkin::skinNpcMale6,
     {kPale, kHairGinger, sw::kBrick, sw::kStone, sw::kInk, kPale},
     {{{Piece::ShortHair, kHairGinger}, {Piece::Cap, sw::kBlue}, {Piece::Glasses, sw::kInk}}}},
    {"NPCMale7",
     &CharacterSkin::skinNpcMale7,
     {kTan, kHairBlack, sw::kLeaf, sw::kWoodDark, sw::kInk, kTan},
     {{{Piece::Ponytail, kHairBlack}, {Piece::Beard, kHairBlack}}}},
    {"NPCFemale1",
     &CharacterSkin::skinNpcFemale1,
     {kPale, kHairAuburn, sw::kPurple, kViolet, sw::kCream, kPale},
     {{{Piece::LongHair, kHairAuburn}}}},
    {"NPCFemale2",
     &CharacterSkin::skinNpcFemale2,
     {kDeep, kHairBlack, sw::kYellow, sw::kBlue, sw::kWhite, kDeep},
     {{{Piece::Bun, kHairBlack}}}},
    {"NPCFemale3",
     &CharacterSkin::skinNpcFemale3,
     {sw::kSkin, kHairBlond, sw::kMint, sw::kInkSoft, sw::kPink, sw::kSkin},
     {{{Piece::Ponytail, kHairBlond}, {Piece::Glasses, sw::kInk}}}},
    {"PoliceMale1",
     &CharacterSkin::skinPoliceMale1,
     {kPeach, kHairBrown, kUniform, kNavy, sw::kInk, kPeach},
     {{{Piece::ShortHair, kHairBrown}, {Piece::PoliceCap, kNavy}, {Piece::Badge, sw::kGold}}}},
    {"PoliceMale2",
     &CharacterSkin::skinPoliceMale2,
     {kBrown, kHairBlack, sw::kPanel, kNavy, sw::kInk, kBrown},
     {{{Piece::ShortHair, kHairBlack},
       {Piece::PoliceCap, kNavy},
       {Piece::Badge, sw::kGold},
       {Piece::Moustache, kHairBlack}}}},
    {"MedicMale1",
     &CharacterSkin::skinMedicMale1,
     {sw::kSkin, kHairBlond, sw::kWhite, sw::kGreenDark, sw::kWhite, sw::kMist},
     {{{Piece::ShortHair, kHairBlond}, {Piece::MedicCross, sw::kRed}}}},
    {"Fireman",
     &CharacterSkin::skinFireman,
     {kPeach, kHairBrown, sw::kRed, sw::kInkSoft, sw::kInk, sw::kInkSoft},
     {{{Piece::ShortHair, kHairBrown}, {Piece::Helmet, sw::kYellow}, {Piece::ReflectiveBands, sw::kYellowLight}}}},
    {"BanditMale1",
     &CharacterSkin::skinBanditMale1,
     {kTan, kHairBlack, sw::kInk, sw::kInkSoft, sw::kInk, sw::kInk},
     {{{Piece::Beanie, sw::kInk}, {Piece::Bandana, sw::kRed}}}},
    {"BanditMale2",
     &CharacterSkin::skinBanditMale2,
     {kPale, kHairBrown, sw::kSlate, sw::kDoor, sw::kInk, kPale},
     {{{Piece::Beanie, sw::kRedDark}, {Piece::Bandana, sw::kInk}}}},
    {"WorkerMale1",
     &CharacterSkin::skinWorkerMale1,
     {kBrown, kHairBlack, sw::kYellow, sw::kSlate, sw::kInk, sw::kSlateLight},
     {{{Piece::ShortHair, kHairBlack}, {Piece::HardHat, sw::kFlame}, {Piece::ReflectiveBands, sw::kMist}}}},
    {"WorkerMale2",
     &CharacterSkin::skinWorkerMale2,
     {sw::kSkin, kHairGrey, sw::kLeafLight, sw::kBlueDark, sw::kDoor, kGlove},
     {{{Piece::ShortHair, kHairGrey},
       {Piece::HardHat, sw::kWhite},
       {Piece::Moustache, kHairGrey},
       {Piece::ReflectiveBands, sw::kMist}}}},
};

// A look's pieces, hidden until the look is shown.
class OutfitBuilder {
 public:
  OutfitBuilder(engine::GameObject& character, const FigureRig& rig)
      : scene_(&character.scene()), assets_(&engine::AssetRegistry::Of(character.scene().engine())), rig_(&rig) {
    material_ = assets_->GetMaterial(
        "figure_body", [] { return std::make_shared<engine::Material>(engine::Colors::white, "FigureBody"); });
  }

  engine::GameObject& Build(const Look& look, const Worn& worn) {
    const OutfitPieceShapes piece = ShapesOf(worn.piece);
    engine::Transform* joint = piece.joint == OutfitJoint::Head ? rig_->head : rig_->spine;
    engine::GameObject& object = scene_->CreateObject(std::string(look.id) + "Outfit", joint);
    for (const OutfitShape& shape : piece.shapes) {
      engine::GameObject& part = scene_->CreateObject(shape.mesh, &object.transform());
      part.transform().SetLocalPosition(shape.position);
      part.transform().SetLocalRotation(engine::Euler(shape.euler.x, shape.euler.y, shape.euler.z));
      part.transform().SetLocalScale(shape.scale);
      auto& renderer = part.AddComponent<engine::MeshRenderer>(assets_->GetMesh(shape.mesh, shape.make), material_);
      renderer.SetColor(worn.color);
    }
    object.SetActive(false);
    return object;
  }

 private:
  engine::Scene* scene_;
  engine::AssetRegistry* assets_;
  const FigureRig* rig_;
  std::shared_ptr<engine::Material> material_;
};

Color RegionColor(const Colors& look, BodyRegion region) {
  switch (region) {
    case BodyRegion::Skin: return look.skin;
    case BodyRegion::Hair: return look.hair;
    case BodyRegion::Shirt: return look.shirt;
    case BodyRegion::Trousers: return look.trousers;
    case BodyRegion::Belt: return look.shoes;
    case BodyRegion::Shoes: return look.shoes;
    case BodyRegion::Hands: return look.hands;
    case BodyRegion::Eyes: return swatch::kInk;
    case BodyRegion::Mouth: return ColorFromHex(0x9E3B33);
  }
  return look.skin;
}

}  // namespace

std::span<const char* const> FigureLookIds() {
  static const auto ids = [] {
    std::array<const char*, std::size(kLooks)> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = kLooks[i].id;
    return all;
  }();
  return ids;
}

void BuildFigureLooks(engine::GameObject& character, const FigureRig& rig, CharacterSkin& skin) {
  OutfitBuilder outfits(character, rig);
  engine::GameObject& looks = character.scene().CreateObject("Looks", &character.transform());
  for (const Look& look : kLooks) {
    engine::GameObject& object = character.scene().CreateObject(look.id, &looks.transform());
    auto& outfit = object.AddComponent<SkinOutfit>();
    for (const FigureRig::Part& part : rig.parts)
      outfit.paints.push_back({part.renderer, RegionColor(look.colors, part.region)});
    for (const Worn& worn : look.worn) {
      if (worn.piece != Piece::None) outfit.pieces.push_back(&outfits.Build(look, worn));
    }
    object.SetActive(false);
    skin.*look.field = &object;
  }
  for (const FigureRig::Part& part : rig.parts) skin.SkinnedMeshRenderer.push_back(part.renderer);
}

}  // namespace content
