#pragma once

#include <memory>
#include <vector>

#include "content/house/piece_spec.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace content {

// The box mesh and the material every building piece shares, so a whole house draws in one
// instanced call; each piece only tints it.
std::shared_ptr<engine::Mesh> PieceMesh();
std::shared_ptr<engine::Material> PieceMaterial();

// One piece object per spec under `parent`, in spec order: the shared box scaled to the piece, a box
// collider and a kinematic rigid body of mass 1, on `layer`.
void BuildPieces(engine::Transform& parent, const std::vector<PieceSpec>& pieces, int layer);
// Plain boxes without physics (an intact look).
void BuildLook(engine::Transform& parent, const std::vector<PieceSpec>& boxes);

}  // namespace content
