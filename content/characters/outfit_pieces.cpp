#include "content/characters/outfit_pieces.h"

#include "engine/render/mesh_builders.h"

namespace content {
namespace {

using engine::MeshData;
using engine::Meshes::Box;
using engine::Meshes::Capsule;
using engine::Meshes::Cylinder;
using engine::Meshes::Sphere;

// The head is a ball of radius 0.25 at (0, 0.33, 0) over the neck, its face towards +z; hair and
// hats sit back from the eyes (0.36 up) so the follow camera, above and behind, still sees them.
MeshData HairCap() { return Sphere(0.262f, 12, 7); }
MeshData Nape() { return Sphere(0.2f, 10, 6); }
constexpr OutfitShape kHairTop{"figure_hair_cap", HairCap, {0, 0.37f, -0.05f}, {1, 0.92f, 1}, {}};
constexpr OutfitShape kNape{"figure_hair_nape", Nape, {0, 0.27f, -0.1f}, {1.15f, 1, 1}, {}};

constexpr OutfitShape kShortHair[] = {kHairTop, kNape};
constexpr OutfitShape kLongHair[] = {
    kHairTop,
    {"figure_hair_long",
     [] {
       return Box({0.44f, 0.42f, 0.14f});
     },
     {0, 0.2f, -0.17f},
     {1, 1, 1},
     {}},
};
constexpr OutfitShape kBun[] = {
    kHairTop, kNape, {"figure_hair_bun", [] { return Sphere(0.11f, 8, 5); }, {0, 0.55f, -0.2f}, {1, 1, 1}, {}}};
constexpr OutfitShape kPonytail[] = {
    kHairTop,
    kNape,
    {"figure_hair_tail", [] { return Capsule(0.07f, 0.34f, 6, 2); }, {0, 0.25f, -0.3f}, {1, 1, 1}, {20, 0, 0}},
};
constexpr OutfitShape kMohawk[] = {
    {"figure_hair_crest",
     [] {
       return Box({0.1f, 0.17f, 0.5f});
     },
     {0, 0.6f, -0.04f},
     {1, 1, 1},
     {}},
};

// Tipped back on the head, the brim clears the eyes.
constexpr OutfitShape kHardHat[] = {
    {"figure_hardhat_dome", [] { return Sphere(0.275f, 12, 6); }, {0, 0.5f, -0.02f}, {1, 0.62f, 1.06f}, {-10, 0, 0}},
    {"figure_hardhat_brim", [] { return Cylinder(0.3f, 0.03f, 14); }, {0, 0.47f, 0}, {1, 1, 1.1f}, {-10, 0, 0}},
};
constexpr OutfitShape kCap[] = {
    {"figure_cap_crown", [] { return Sphere(0.275f, 12, 6); }, {0, 0.46f, -0.04f}, {1, 0.6f, 1.03f}, {}},
    {"figure_cap_peak",
     [] {
       return Box({0.28f, 0.025f, 0.18f});
     },
     {0, 0.47f, 0.27f},
     {1, 1, 1},
     {-8, 0, 0}},
};
constexpr OutfitShape kPoliceCap[] = {
    {"figure_police_band", [] { return Cylinder(0.258f, 0.1f, 14); }, {0, 0.5f, 0}, {1, 1, 1}, {}},
    {"figure_police_top", [] { return Cylinder(0.3f, 0.06f, 14); }, {0, 0.57f, -0.02f}, {1, 1, 1}, {-6, 0, 0}},
    {"figure_police_peak",
     [] {
       return Box({0.26f, 0.025f, 0.15f});
     },
     {0, 0.46f, 0.26f},
     {1, 1, 1},
     {-12, 0, 0}},
};
constexpr OutfitShape kHelmet[] = {
    {"figure_helmet_dome", [] { return Sphere(0.285f, 12, 6); }, {0, 0.48f, -0.02f}, {1, 0.72f, 1.05f}, {}},
    {"figure_helmet_tail",
     [] {
       return Box({0.4f, 0.04f, 0.24f});
     },
     {0, 0.4f, -0.27f},
     {1, 1, 1},
     {20, 0, 0}},
    {"figure_helmet_ridge",
     [] {
       return Box({0.07f, 0.07f, 0.52f});
     },
     {0, 0.66f, -0.03f},
     {1, 1, 1},
     {}},
};
constexpr OutfitShape kBeanie[] = {
    {"figure_beanie", [] { return Sphere(0.27f, 12, 6); }, {0, 0.47f, -0.02f}, {1, 0.75f, 1}, {}},
    {"figure_beanie_cuff", [] { return Cylinder(0.265f, 0.08f, 14); }, {0, 0.45f, -0.01f}, {1, 1, 1}, {}},
    {"figure_beanie_pom", [] { return Sphere(0.075f, 8, 5); }, {0, 0.68f, -0.03f}, {1, 1, 1}, {}},
};

constexpr OutfitShape kBeard[] = {
    {"figure_beard", [] { return Sphere(0.2f, 10, 6); }, {0, 0.21f, 0.08f}, {1.15f, 0.8f, 0.85f}, {}},
};
constexpr OutfitShape kMoustache[] = {
    {"figure_moustache",
     [] {
       return Box({0.16f, 0.04f, 0.05f});
     },
     {0, 0.255f, 0.225f},
     {1, 1, 1},
     {}},
};
constexpr OutfitShape kGlasses[] = {
    {"figure_glasses_bar",
     [] {
       return Box({0.3f, 0.03f, 0.03f});
     },
     {0, 0.38f, 0.23f},
     {1, 1, 1},
     {}},
    {"figure_glasses_lens",
     [] {
       return Box({0.11f, 0.085f, 0.02f});
     },
     {-0.09f, 0.36f, 0.235f},
     {1, 1, 1},
     {}},
    {"figure_glasses_lens",
     [] {
       return Box({0.11f, 0.085f, 0.02f});
     },
     {0.09f, 0.36f, 0.235f},
     {1, 1, 1},
     {}},
};
constexpr OutfitShape kBandana[] = {
    {"figure_bandana", [] { return Sphere(0.258f, 12, 6); }, {0, 0.22f, 0.02f}, {1, 0.45f, 1}, {}},
};

// The chest, in the spine's space: the torso's front is 0.2 forward, its middle 0.28 up.
constexpr OutfitShape kTie[] = {
    {"figure_tie",
     [] {
       return Box({0.07f, 0.3f, 0.03f});
     },
     {0, 0.4f, 0.2f},
     {1, 1, 1},
     {}},
    {"figure_tie_knot",
     [] {
       return Box({0.09f, 0.06f, 0.04f});
     },
     {0, 0.56f, 0.19f},
     {1, 1, 1},
     {}},
};
constexpr OutfitShape kBadge[] = {
    {"figure_badge",
     [] {
       return Box({0.09f, 0.1f, 0.03f});
     },
     {0.11f, 0.45f, 0.195f},
     {1, 1, 1},
     {}},
};
constexpr OutfitShape kMedicCross[] = {
    {"figure_cross_bar",
     [] {
       return Box({0.16f, 0.05f, 0.03f});
     },
     {0, 0.4f, 0.2f},
     {1, 1, 1},
     {}},
    {"figure_cross_post",
     [] {
       return Box({0.05f, 0.16f, 0.03f});
     },
     {0, 0.4f, 0.2f},
     {1, 1, 1},
     {}},
};
constexpr OutfitShape kReflectiveBands[] = {
    {"figure_band", [] { return Cylinder(0.268f, 0.06f, 12); }, {0, 0.12f, 0}, {1, 1, 0.78f}, {}},
    {"figure_band", [] { return Cylinder(0.268f, 0.06f, 12); }, {0, 0.32f, 0}, {1, 1, 0.78f}, {}},
};

}  // namespace

OutfitPieceShapes ShapesOf(OutfitPiece piece) {
  switch (piece) {
    case OutfitPiece::None: return {OutfitJoint::Head, {}};
    case OutfitPiece::ShortHair: return {OutfitJoint::Head, kShortHair};
    case OutfitPiece::LongHair: return {OutfitJoint::Head, kLongHair};
    case OutfitPiece::Bun: return {OutfitJoint::Head, kBun};
    case OutfitPiece::Ponytail: return {OutfitJoint::Head, kPonytail};
    case OutfitPiece::Mohawk: return {OutfitJoint::Head, kMohawk};
    case OutfitPiece::HardHat: return {OutfitJoint::Head, kHardHat};
    case OutfitPiece::Cap: return {OutfitJoint::Head, kCap};
    case OutfitPiece::PoliceCap: return {OutfitJoint::Head, kPoliceCap};
    case OutfitPiece::Helmet: return {OutfitJoint::Head, kHelmet};
    case OutfitPiece::Beanie: return {OutfitJoint::Head, kBeanie};
    case OutfitPiece::Beard: return {OutfitJoint::Head, kBeard};
    case OutfitPiece::Moustache: return {OutfitJoint::Head, kMoustache};
    case OutfitPiece::Glasses: return {OutfitJoint::Head, kGlasses};
    case OutfitPiece::Bandana: return {OutfitJoint::Head, kBandana};
    case OutfitPiece::Tie: return {OutfitJoint::Spine, kTie};
    case OutfitPiece::Badge: return {OutfitJoint::Spine, kBadge};
    case OutfitPiece::MedicCross: return {OutfitJoint::Spine, kMedicCross};
    case OutfitPiece::ReflectiveBands: return {OutfitJoint::Spine, kReflectiveBands};
  }
  return {OutfitJoint::Head, {}};
}

}  // namespace content
