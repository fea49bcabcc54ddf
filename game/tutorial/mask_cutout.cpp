/*
 * Draws a rectangle with a rounded hole and decides which points it catches. `Hole` gives the
 * mask's rectangle in local space, and both `Populate` and `Raycast` start from it, so the drawing
 * and the hit test follow the same mask. `Populate` surrounds the hole with four strips and then
 * rounds its corners with triangle fans.
 */
#include "game/tutorial/mask_cutout.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/transform.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/rect_transform.h"

namespace {

// Each quarter arc is drawn in 8 steps of 11.25 degrees.
constexpr int kCornerSegments = 8;

void Quad(glm::vec2 min, glm::vec2 max, glm::vec4 color, std::vector<engine::UiLocalVertex>& triangles) {
  // Skips empty strips, as when the hole touches an edge of the image.
  if (max.x <= min.x || max.y <= min.y) return;
  engine::AppendQuad({{min, max - min}, {0, 0}, {1, 1}}, color, triangles);
}

void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color, std::vector<engine::UiLocalVertex>& triangles) {
  for (const glm::vec2& p : {a, b, c}) triangles.push_back({p, {0.5f, 0.5f}, color});
}

// Fills the square corner of the hole outside its quarter circle: `corner` is the square's outer
// corner, `centre` the circle's centre, the arc running from `start` degrees over 90.
void CornerFill(glm::vec2 corner, glm::vec2 centre, float radius, float start, glm::vec4 color,
                std::vector<engine::UiLocalVertex>& triangles) {
  // Each triangle joins the outer corner to two neighbouring arc points, and `previous` carries
  // the shared point to the next one.
  glm::vec2 previous = centre + radius * glm::vec2(std::cos(glm::radians(start)), std::sin(glm::radians(start)));
  for (int i = 1; i <= kCornerSegments; ++i) {
    const float angle = glm::radians(start + 90.0f * static_cast<float>(i) / kCornerSegments);
    const glm::vec2 next = centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
    Triangle(corner, previous, next, color, triangles);
    previous = next;
  }
}

}  // namespace

engine::UiRect MaskCutout::Hole() const {
  const engine::UiRect own = rectTransform().rect();
  const auto* mask =
      transform().parent() ? transform().parent()->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  // Without a mask the hole has no size, so the strips cover the whole image and no corners are
  // added.
  if (!mask) return {own.center(), {0, 0}};
  engine::UiRect hole = mask->rect();
  // Moves the mask's rectangle into this image's space by offset alone, which assumes no rotation
  // or scale of its own. With this image at x = 10, a mask from -50 to 50 becomes -60 to 40.
  hole.position -= glm::vec2(transform().localPosition());
  // A hole reaching past the image is cut at its edge; one wholly outside collapses to zero size
  // there.
  const glm::vec2 min = glm::clamp(hole.min(), own.min(), own.max());
  const glm::vec2 max = glm::clamp(hole.max(), own.min(), own.max());
  return {min, max - min};
}

void MaskCutout::Populate(std::vector<engine::UiLocalVertex>& triangles) const {
  const engine::UiRect own = rectTransform().rect();
  const engine::UiRect hole = Hole();
  const glm::vec4 color = vertexColor();
  const glm::vec2 a = own.min(), b = own.max(), h0 = hole.min(), h1 = hole.max();
  // The lower and upper strips take the full width and the side strips only the hole's height, so
  // nothing overlaps and a translucent colour is not blended twice.
  Quad({a.x, a.y}, {b.x, h0.y}, color, triangles);    // below
  Quad({a.x, h1.y}, {b.x, b.y}, color, triangles);    // above
  Quad({a.x, h0.y}, {h0.x, h1.y}, color, triangles);  // left
  Quad({h1.x, h0.y}, {b.x, h1.y}, color, triangles);  // right
  // Half the hole's smaller side caps the radius, so the arcs never cross: a 50 by 40 hole gets
  // 20, not 36.
  const float r = std::min({kCornerRadius, hole.width() * 0.5f, hole.height() * 0.5f});
  if (r <= 0) return;
  // Start angles run counterclockwise from the right: the lower-left arc goes from 180 degrees
  // (left) to 270 (down).
  CornerFill({h0.x, h0.y}, {h0.x + r, h0.y + r}, r, 180, color, triangles);
  CornerFill({h1.x, h0.y}, {h1.x - r, h0.y + r}, r, 270, color, triangles);
  CornerFill({h1.x, h1.y}, {h1.x - r, h1.y - r}, r, 0, color, triangles);
  CornerFill({h0.x, h1.y}, {h0.x + r, h1.y - r}, r, 90, color, triangles);
}

bool MaskCutout::Raycast(glm::vec2 localPoint) const {
  // Tests the unrounded hole, so the small filled corners let the pointer through as well.
  return rectTransform().rect().Contains(localPoint) && !Hole().Contains(localPoint);
}
