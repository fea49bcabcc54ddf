#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "content/common/swatches.h"
#include "engine/render/color.h"
#include "engine/render/mesh.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Scene;
}  // namespace engine

// The shared meshes and materials of the item models, from the engine's asset registry: every
// item of a kind draws with the same mesh and material, so hundreds draw in a few instanced calls.
namespace content::items {

// The item colours, from the one palette: bright and readable from the follow camera.
namespace palette {
inline constexpr engine::Color kStone = swatch::kStone;
inline constexpr engine::Color kStoneDark = swatch::kStoneDark;
inline constexpr engine::Color kWood = swatch::kPlankDark;
inline constexpr engine::Color kWoodDark = swatch::kWoodDark;
inline constexpr engine::Color kMetal = swatch::kPanelDark;
inline constexpr engine::Color kRust = swatch::kRoofRedDark;
inline constexpr engine::Color kMoney = swatch::kGreen;
inline constexpr engine::Color kMoneyBand = swatch::kYellow;
inline constexpr engine::Color kDynamite = swatch::kRed;
inline constexpr engine::Color kTape = swatch::kInk;
inline constexpr engine::Color kFuse = swatch::kCream;
inline constexpr engine::Color kSpark = swatch::kYellowLight;
inline constexpr engine::Color kCrate = swatch::kWood;
inline constexpr engine::Color kPlastic = swatch::kGrass;
inline constexpr engine::Color kBlastRing = swatch::kAlert;
}  // namespace palette

// A lit material of a colour, shared by name.
std::shared_ptr<engine::Material> SolidMaterial(engine::Scene& scene, std::string_view name, engine::Color color);
// An unlit one that glows whatever the light (sparks, lamps, rings); transparent when alpha < 1.
std::shared_ptr<engine::Material> GlowMaterial(engine::Scene& scene, std::string_view name, engine::Color color);

// A child of `parent` drawing the registry's mesh `meshName` (made by `make` the first time).
engine::MeshRenderer& AddModel(engine::GameObject& parent, std::string_view meshName,
                               const std::function<engine::MeshData()>& make,
                               std::shared_ptr<engine::Material> material);

}  // namespace content::items
