#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace icons {

// A shape as a signed distance in design units: negative inside, positive outside.
using Shape = std::function<float(glm::vec2)>;

Shape Circle(glm::vec2 centre, float radius);
Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius);
Shape Capsule(glm::vec2 a, glm::vec2 b, float halfWidth);
Shape Polygon(std::vector<glm::vec2> points);
Shape Ring(glm::vec2 centre, float radius, float halfWidth);
// A stroke along a circle from angle `from` to angle `to` (degrees, counter-clockwise).
Shape Arc(glm::vec2 centre, float radius, float halfWidth, float from, float to);
Shape Star(glm::vec2 centre, float outer, float inner, int points, float rotation = 90);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
Shape Grow(Shape shape, float by);  // positive grows, negative shrinks and rounds

struct Paint {
  glm::vec4 top;
  glm::vec4 bottom;
  float topY = 100;  // design units where the gradient reaches `top`
  float bottomY = 0;
};
inline Paint Flat(glm::vec4 color) { return {color, color}; }
inline Paint Gradient(glm::vec4 top, glm::vec4 bottom, float topY, float bottomY) {
  return {top, bottom, topY, bottomY};
}
glm::vec4 Hex(std::uint32_t rgb, float alpha = 1);

// One square cell of the atlas, drawn in a 100 x 100 design space with y up. Coverage is
// anti-aliased from the distances; layers are composited one over the other.
class Cell {
 public:
  Cell(int pixels, int padding);
  void Fill(const Shape& shape, const Paint& paint);
  // Alpha falling from 1 at the centre to 0 at the radius.
  void SoftDisc(glm::vec2 centre, float radius, glm::vec4 color);
  int pixels() const { return pixels_; }
  // Straight (not premultiplied) RGBA, rows top first.
  std::vector<std::uint8_t> ToRgba8() const;

 private:
  template <class Fn>
  void Composite(Fn&& colorAt);
  glm::vec2 DesignPoint(int x, int y) const;

  int pixels_;
  float unit_;  // pixels per design unit
  float padding_;
  std::vector<glm::vec4> premultiplied_;
};

}  // namespace icons
