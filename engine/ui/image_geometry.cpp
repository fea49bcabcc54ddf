#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

glm::vec2 UvAt(const UvRect& quad, glm::vec2 point) {
  // The lower bound on the size avoids dividing by zero on a flat rectangle.
  const glm::vec2 t = (point - quad.rect.min()) / glm::max(quad.rect.size, glm::vec2(1e-6f));
  return glm::mix(quad.uvMin, quad.uvMax, t);
}

// The point where a ray from the centre of the square [-1, 1]^2 at `angle` leaves it.
glm::vec2 SquareEdgePoint(float angle) {
  const glm::vec2 direction(std::cos(angle), std::sin(angle));
  // Dividing by the larger component puts it at exactly 1: at 30 degrees (0.866, 0.5) becomes (1,
  // 0.577), and at 45 degrees the result is the corner (1, 1).
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void AppendQuad(const UvRect& quad, glm::vec4 color, std::vector<UiLocalVertex>& triangles) {
  const glm::vec2 a = quad.rect.min(), c = quad.rect.max();
  const UiLocalVertex bl{a, quad.uvMin, color};
  const UiLocalVertex tl{{a.x, c.y}, {quad.uvMin.x, quad.uvMax.y}, color};
  const UiLocalVertex tr{c, quad.uvMax, color};
  const UiLocalVertex br{{c.x, a.y}, {quad.uvMax.x, quad.uvMin.y}, color};
  // Both triangles share the diagonal from bl to tr and wind clockwise with y up.
  triangles.insert(triangles.end(), {bl, tl, tr, bl, tr, br});
}

void SlicedParts(const UiRect& rect, glm::vec4 border, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 uvBorder,
                 std::vector<UvRect>& parts) {
  // Borders wider than the rectangle shrink together so they still meet.
  for (int axis = 0; axis < 2; ++axis) {
    const float total = border[axis] + border[axis + 2];
    if (total > rect.size[axis] && total > 0) {
      const float shrink = rect.size[axis] / total;
      border[axis] *= shrink;
      border[axis + 2] *= shrink;
    }
  }
  const std::array<float, 4> xs{rect.min().x, rect.min().x + border.x, rect.max().x - border.z, rect.max().x};
  const std::array<float, 4> ys{rect.min().y, rect.min().y + border.y, rect.max().y - border.w, rect.max().y};
  const std::array<float, 4> us{uvMin.x, uvMin.x + uvBorder.x, uvMax.x - uvBorder.z, uvMax.x};
  const std::array<float, 4> vs{uvMin.y, uvMin.y + uvBorder.y, uvMax.y - uvBorder.w, uvMax.y};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      parts.push_back(
          {{{xs[i], ys[j]}, {xs[i + 1] - xs[i], ys[j + 1] - ys[j]}}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}});
    }
  }
}

void ClipToFill(std::vector<UvRect>& quads, const UiRect& bounds, int axis, float amount, bool fromMax) {
  // With bounds from 0 to 200 and an amount of 0.25, the kept span is 0 to 50, or 150 to 200 when
  // fromMax is set.
  const float length = bounds.size[axis] * std::clamp(amount, 0.0f, 1.0f);
  const float low = fromMax ? bounds.max()[axis] - length : bounds.min()[axis];
  const float high = fromMax ? bounds.max()[axis] : bounds.min()[axis] + length;
  // The predicate does two jobs: it drops quads outside the kept span and trims the others where
  // they stand.
  std::erase_if(quads, [&](UvRect& quad) {
    const float a = quad.rect.min()[axis], b = quad.rect.max()[axis];
    const float keptLow = std::max(a, low), keptHigh = std::min(b, high);
    // A quad of zero length also ends here, so b - a is above zero in the divisions below.
    if (keptHigh <= keptLow) return true;
    const float uvA = quad.uvMin[axis], uvB = quad.uvMax[axis];
    // Texture coordinates move in proportion to the cut: a quad from 0 to 100 mapped to 0 to 1 and
    // cut at 25 now starts at 0.25.
    quad.uvMin[axis] = uvA + (uvB - uvA) * (keptLow - a) / (b - a);
    quad.uvMax[axis] = uvA + (uvB - uvA) * (keptHigh - a) / (b - a);
    quad.rect.position[axis] = keptLow;
    quad.rect.size[axis] = keptHigh - keptLow;
    return false;
  });
}

void AppendRadialFill(const UvRect& quad, float amount, int origin, bool clockwise, glm::vec4 color,
                      std::vector<UiLocalVertex>& triangles) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  constexpr float kPi = std::numbers::pi_v<float>;
  const float start = -kPi / 2 + static_cast<float>(origin & 3) * (kPi / 2);  // bottom, right, top, left
  const float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
  const glm::vec2 centre = quad.rect.center();
  const glm::vec2 half = quad.rect.size * 0.5f;
  auto vertex = [&](glm::vec2 square) {
    const glm::vec2 p = centre + square * half;
    return UiLocalVertex{p, UvAt(quad, p), color};
  };

  // Boundary points: the start, every corner the sweep passes, the end.
  std::array<float, 6> angles{};
  // Six slots hold the start, at most four corners and the end.
  int count = 0;
  angles[count++] = 0;
  for (int k = 0; k < 4; ++k) {
    const float corner = kPi / 4 + static_cast<float>(k) * (kPi / 2);
    // The corner's offset from the start, in the sweep's direction, within one turn.
    float offset = std::fmod((corner - start) * (clockwise ? -1.0f : 1.0f), 2 * kPi);
    // fmod keeps the sign of its input. Clockwise from the bottom, the corner at 45 degrees gives
    // -135, which becomes 225: the third corner that sweep meets.
    if (offset < 0) offset += 2 * kPi;
    if (offset <= 0 || offset >= std::abs(sweep)) continue;
    int at = count++;  // keep the offsets sorted as they come in
    // Stopping at index 1 keeps the start in slot 0.
    for (; at > 1 && angles[at - 1] > offset; --at) angles[at] = angles[at - 1];
    angles[at] = offset;
  }
  angles[count++] = std::abs(sweep);

  const UiLocalVertex middle = vertex(glm::vec2(0));
  const float direction = clockwise ? -1.0f : 1.0f;
  // With corners among the points, each triangle's outer edge lies along one side instead of
  // cutting across a corner. Half a turn from the bottom has offsets 0, 45, 135 and 180 degrees,
  // so three triangles.
  for (int i = 0; i + 1 < count; ++i) {
    const glm::vec2 a = SquareEdgePoint(start + direction * angles[i]);
    const glm::vec2 b = SquareEdgePoint(start + direction * angles[i + 1]);
    triangles.insert(triangles.end(), {middle, vertex(a), vertex(b)});
  }
}

}  // namespace engine
