#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class CanvasContent;
class Texture;

struct UiVertex {
  glm::vec3 position;   // canvas world space: pixels for screen canvases
  glm::vec2 uv;
  std::uint32_t color;  // RGBA, 8 bits each, red in the lowest byte
};

// A run of triangles drawn with one texture (nullptr: plain white) and one clip (-1: none).
struct UiBatch {
  const Texture* texture;
  int clip;
  std::size_t first;
  std::size_t count;
};

// A canvas's triangles for one frame; cleared and refilled every frame without reallocating.
struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<UiBatch> batches;
  std::vector<UiRect> clips;  // pixels
};

std::uint32_t PackColor(glm::vec4 color);

// Turns the canvas content into triangles, one batch per run of elements that share a texture
// and a clip. `scratch` holds one element's local geometry at a time.
void BuildCanvasMesh(const CanvasContent& content, UiMesh& mesh, std::vector<UiLocalVertex>& scratch);

}  // namespace engine
