/*
 * Fetches shared unit meshes and white materials from the engine's registry by name, passing along
 * a maker that can build the asset.
 */
#include "content/common/shapes.h"

#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"

namespace content {

const std::shared_ptr<engine::Mesh>& BoxMesh(engine::Engine& engine) {
  return engine::AssetRegistry::Of(engine).GetMesh("unit_box", [] { return engine::Meshes::Box(); });
}

const std::shared_ptr<engine::Mesh>& BallMesh(engine::Engine& engine) {
  // Radius 0.5 gives a diameter of 1, so an object's scale is directly the ball's size.
  return engine::AssetRegistry::Of(engine).GetMesh("unit_ball", [] { return engine::Meshes::Sphere(0.5f, 16, 10); });
}

const std::shared_ptr<engine::Mesh>& TrunkMesh(engine::Engine& engine) {
  return engine::AssetRegistry::Of(engine).GetMesh("unit_trunk", [] { return engine::Meshes::Cylinder(0.5f, 1, 10); });
}

const std::shared_ptr<engine::Material>& WhiteMaterial(engine::Engine& engine, std::string_view name) {
  // The maker owns a copy of the name, so it doesn't depend on the caller's view.
  return engine::AssetRegistry::Of(engine).GetMaterial(
      name, [name = std::string(name)] { return std::make_shared<engine::Material>(engine::Colors::white, name); });
}

}  // namespace content
