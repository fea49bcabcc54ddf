#pragma once

#include <glm/glm.hpp>

#include <memory>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

// A region of a texture shown as a picture, in the world (SpriteRenderer) or in the UI (Image):
// the same sprite of the asset registry draws on a ground label and on the HUD. Borders (left,
// bottom, right, top) in pixels mark the part a sliced UI image keeps unstretched.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect rect;              // in texture pixels, origin bottom left
  glm::vec2 pivot{0.5f};  // 0..1 across the rect
  float pixelsPerUnit = 100;
  glm::vec4 border{0};

  bool hasBorder() const { return border != glm::vec4(0); }
  glm::vec2 size() const { return rect.size(); }  // pixels

  // The whole texture, pivot in the middle.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);

  glm::vec2 worldSize() const { return rect.size() / pixelsPerUnit; }
  // Texture coordinates of the rect's lower-left and upper-right corners.
  glm::vec2 uvMin() const;
  glm::vec2 uvMax() const;
};

}  // namespace engine
