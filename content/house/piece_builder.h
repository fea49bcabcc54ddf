#pragma once

#include <memory>
#include <vector>

#include "content/house/piece_box.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace content {

// One piece object per box under `parent`, in their order: the shared box (every piece of every
// building draws in one instanced call, tinted per piece) scaled to the piece, a box
// collider and a kinematic rigid body of mass 1, on `layer`.
void BuildPieces(engine::Transform& parent, const std::vector<PieceBox>& pieces, int layer);
// Plain boxes without physics (an intact look).
void BuildLook(engine::Transform& parent, const std::vector<PieceBox>& boxes);

}  // namespace content
