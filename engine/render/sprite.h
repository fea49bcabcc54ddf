#pragma once

#include <glm/glm.hpp>

#include <memory>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

// A region of a texture shown as a picture, in the world or in the UI.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect rect;                 // in texture pixels, origin bottom left
  glm::vec2 pivot{0.5f};     // 0..1 across the rect
  float pixelsPerUnit = 100;

  // The whole texture, pivot in the middle.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);

  glm::vec2 worldSize() const { return rect.size() / pixelsPerUnit; }
  // Texture coordinates of the rect's lower-left and upper-right corners.
  glm::vec2 uvMin() const;
  glm::vec2 uvMax() const;
};

}  // namespace engine
