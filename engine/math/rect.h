#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  glm::vec2 position() const { return {x, y}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool Contains(glm::vec2 point) const { return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
