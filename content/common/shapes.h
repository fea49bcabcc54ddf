#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Engine;
class Material;
class Mesh;
}  // namespace engine

namespace content {

// The unit shapes and the white materials that buildings, decorations and debris share from the
// engine's asset registry; each renderer tints them, so equal things draw in one instanced call.
const std::shared_ptr<engine::Mesh>& BoxMesh(engine::Engine& engine);
const std::shared_ptr<engine::Mesh>& BallMesh(engine::Engine& engine);
const std::shared_ptr<engine::Mesh>& TrunkMesh(engine::Engine& engine);
const std::shared_ptr<engine::Material>& WhiteMaterial(engine::Engine& engine, std::string_view name);

}  // namespace content
