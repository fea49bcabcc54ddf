#pragma once

#include "engine/render/mesh.h"

namespace engine {

// A coarser copy of a mesh for drawing it small or far away: corners joined pairwise, each time
// the pair whose joining moves the surface least (the sum of squared distances to the planes of
// the faces around them), until at most maxTriangles are left. Never turns a face over and never
// joins two corners that would pinch the surface. Flat-shaded: each face keeps its own normal.
// Built once per mesh, not per frame.
MeshData CoarserMesh(const MeshData& mesh, int maxTriangles);

}  // namespace engine
