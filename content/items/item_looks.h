#pragma once

#include <functional>
#include <memory>
#include <string_view>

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

// The game's item colours: bright and readable from the follow camera.
namespace palette {
inline constexpr engine::Color kStone = engine::ColorFromHex(0xA7A9B4);
inline constexpr engine::Color kStoneDark = engine::ColorFromHex(0x7D8190);
inline constexpr engine::Color kWood = engine::ColorFromHex(0xD98B3A);
inline constexpr engine::Color kWoodDark = engine::ColorFromHex(0xA8612A);
inline constexpr engine::Color kMetal = engine::ColorFromHex(0x7FA7D6);
inline constexpr engine::Color kRust = engine::ColorFromHex(0xB0503E);
inline constexpr engine::Color kMoney = engine::ColorFromHex(0x4CCB64);
inline constexpr engine::Color kMoneyBand = engine::ColorFromHex(0xFFD23F);
inline constexpr engine::Color kDynamite = engine::ColorFromHex(0xE8413C);
inline constexpr engine::Color kTape = engine::ColorFromHex(0x2B2D3A);
inline constexpr engine::Color kFuse = engine::ColorFromHex(0xF4E7C5);
inline constexpr engine::Color kSpark = engine::ColorFromHex(0xFFE45C);
inline constexpr engine::Color kCrate = engine::ColorFromHex(0xC98A4B);
inline constexpr engine::Color kPlastic = engine::ColorFromHex(0x9BC25B);
inline constexpr engine::Color kBlastRing = engine::ColorFromHex(0xFF4B3E);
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
