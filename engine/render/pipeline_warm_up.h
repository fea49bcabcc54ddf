#pragma once

#include <vector>

#include "engine/render/material.h"

namespace engine {

class Texture;

// What a scene's first frame will draw, by how it is drawn. A software OpenGL driver compiles
// each program for each pipeline state (blending, depth, stencil, formats, textures) at its
// first draw; drawing stand-ins of these once ahead, where nobody sees them, moves that work out
// of the frame.
struct PipelineWarmUp {
  std::vector<const Material*> meshMaterials;         // a stand-in box each, with the shadow, sky and silhouette passes
  std::vector<BlendMode> lineBlends;                  // untextured blended triangles (lines)
  std::vector<BlendMode> particleBlends;              // particles of the default texture
  std::vector<const Texture*> depthTestedUiTextures;  // UI of world-space canvases
};

}  // namespace engine
