#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A rectangle of an image with the texture coordinates of its corners.
struct UvRect {
  UiRect rect;
  glm::vec2 uvMin;  // at rect.min()
  glm::vec2 uvMax;  // at rect.max()
};

void AppendQuad(const UvRect& quad, glm::vec4 color, std::vector<UiLocalVertex>& triangles);
// The nine parts of a sliced sprite over rect (borders in local units: left, bottom, right, top).
void SlicedParts(const UiRect& rect, glm::vec4 border, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 uvBorder,
                 std::vector<UvRect>& parts);
// Cuts quads to the part of `bounds` kept by a horizontal (axis 0) or vertical (axis 1) fill.
void ClipToFill(std::vector<UvRect>& quads, const UiRect& bounds, int axis, float amount, bool fromMax);
// A pie of `amount` of a full turn from the rectangle's centre, starting at the middle of one of
// its sides (0 bottom, 1 right, 2 top, 3 left), as a fan of triangles. Angles are measured in
// the rectangle's normalised square, so quarter turns reach the corners.
void AppendRadialFill(const UvRect& quad, float amount, int origin, bool clockwise, glm::vec4 color,
                      std::vector<UiLocalVertex>& triangles);

}  // namespace engine
