#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/color.h"
#include "engine/render/mesh.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace content {

// Meshes and materials by name, made once and shared by every renderer that asks while any of
// them is alive, so equal things draw in one instanced call.
std::shared_ptr<engine::Mesh> SharedMesh(const std::string& name, const std::function<engine::MeshData()>& make);
std::shared_ptr<engine::Material> SharedMaterial(const std::string& name, engine::Color color);

}  // namespace content
