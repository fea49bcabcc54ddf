#include "painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace icons {

namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
}

glm::vec4 Hex(std::uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Shape Circle(glm::vec2 centre, float radius) {
  return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
  return [=](glm::vec2 p) {
    // abs folds the plane into one quadrant, and the box is shrunk by the corner radius, which the
    // last term adds back as rounding. With half size 10, radius 2 and p 12 to the right, q = (4,
    // -8) and the distance is 4 + 0 - 2 = 2.
    const glm::vec2 q = glm::abs(p - centre) - halfSize + cornerRadius;
    return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
  };
}

Shape Capsule(glm::vec2 a, glm::vec2 b, float halfWidth) {
  return [=](glm::vec2 p) {
    const glm::vec2 ab = b - a;
    // The floor on the divisor covers a == b: t becomes 0 and the capsule is a circle.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - halfWidth;
  };
}

Shape Polygon(std::vector<glm::vec2> points) {
  return [points = std::move(points)](glm::vec2 p) {
    float distance = glm::dot(p - points[0], p - points[0]);
    float sign = 1;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const glm::vec2 e = points[j] - points[i];
      const glm::vec2 w = p - points[i];
      const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      distance = std::min(distance, glm::dot(b, b));
      const bool c1 = p.y >= points[i].y, c2 = p.y<points[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(distance);
  };
}

Shape Ring(glm::vec2 centre, float radius, float halfWidth) {
  return [=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfWidth; };
}

Shape Arc(glm::vec2 centre, float radius, float halfWidth, float from, float to) {
  const float a0 = from * kDegrees, a1 = to * kDegrees;
  const glm::vec2 end0 = centre + radius * glm::vec2(std::cos(a0), std::sin(a0));
  const glm::vec2 end1 = centre + radius * glm::vec2(std::cos(a1), std::sin(a1));
  return [=](glm::vec2 p) {
    const glm::vec2 d = p - centre;
    // atan2 returns -pi to pi, so the loops shift the angle into the full turn starting at a0, and
    // one comparison with a1 is enough. For an arc from 300 to 420 degrees, a point at 30 becomes
    // 390 and lies on the stroke.
    float angle = std::atan2(d.y, d.x);
    while (angle < a0) angle += 2 * std::numbers::pi_v<float>;
    while (angle >= a0 + 2 * std::numbers::pi_v<float>) angle -= 2 * std::numbers::pi_v<float>;
    if (angle <= a1) return std::abs(glm::length(d) - radius) - halfWidth;
    // Outside the sweep the nearer end point counts, which gives the stroke round caps.
    return std::min(glm::length(p - end0), glm::length(p - end1)) - halfWidth;
  };
}

Shape Star(glm::vec2 centre, float outer, float inner, int points, float rotation) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between outer and inner radius: 5 points at rotation 90 give 90, 126, 162
    // and so on, in 36 degree steps.
    const float angle = (rotation + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kDegrees;
    corners.push_back(centre + (i % 2 == 0 ? outer : inner) * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return Polygon(std::move(corners));
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
  // Negating a distance swaps inside and outside, so max is negative only inside `from` and
  // outside `cut`.
  return [from = std::move(from), cut = std::move(cut)](glm::vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape Grow(Shape shape, float by) {
  return [shape = std::move(shape), by](glm::vec2 p) { return shape(p) - by; };
}

// The padding must stay below half the pixels to keep unit_ positive. 128 pixels with padding 6
// leave 116, or 1.16 pixels per design unit.
Cell::Cell(int pixels, int padding)
    : pixels_(pixels),
      unit_(static_cast<float>(pixels - 2 * padding) / 100.0f),
      padding_(static_cast<float>(padding)),
      premultiplied_(static_cast<std::size_t>(pixels * pixels), glm::vec4(0)) {}

// The half pixel samples at the pixel's centre. Padding pixels map outside 0..100, so a shape
// reaching past the design square still paints there.
glm::vec2 Cell::DesignPoint(int x, int y) const {
  const float px = (static_cast<float>(x) + 0.5f - padding_) / unit_;
  const float py = (static_cast<float>(y) + 0.5f - padding_) / unit_;
  return {px, 100.0f - py};
}

template <class Fn>
void Cell::Composite(Fn&& colorAt) {
  for (int y = 0; y < pixels_; ++y) {
    for (int x = 0; x < pixels_; ++x) {
      const glm::vec4 src = colorAt(DesignPoint(x, y));
      if (src.w <= 0) continue;
      glm::vec4& dst = premultiplied_[static_cast<std::size_t>(y * pixels_ + x)];
      // Source-over on premultiplied colour: half-transparent red over opaque blue gives (0.5, 0,
      // 0.5, 1).
      dst = glm::vec4(glm::vec3(src) * src.w, src.w) + dst * (1.0f - src.w);
    }
  }
}

void Cell::Fill(const Shape& shape, const Paint& paint) {
  Composite([&](glm::vec2 p) {
    // unit_ turns the distance into pixels, so the edge fades over one pixel: 0.5 on the outline,
    // 1 from half a pixel inside.
    const float coverage = std::clamp(0.5f - shape(p) * unit_, 0.0f, 1.0f);
    // topY and bottomY must differ; beyond them the end colours hold.
    const float t = std::clamp((p.y - paint.bottomY) / (paint.topY - paint.bottomY), 0.0f, 1.0f);
    glm::vec4 color = glm::mix(paint.bottom, paint.top, t);
    color.w *= coverage;
    return color;
  });
}

void Cell::SoftDisc(glm::vec2 centre, float radius, glm::vec4 color) {
  Composite([&](glm::vec2 p) {
    const float t = std::clamp(1.0f - glm::length(p - centre) / radius, 0.0f, 1.0f);
    // Smoothstep flattens the falloff at the centre and rim; at half the radius it gives 0.25 * 2
    // = 0.5.
    return glm::vec4(glm::vec3(color), color.w * t * t * (3 - 2 * t));
  });
}

std::vector<std::uint8_t> Cell::ToRgba8() const {
  std::vector<glm::vec3> straight(premultiplied_.size(), glm::vec3(0));
  std::vector<bool> known(premultiplied_.size(), false);
  for (std::size_t i = 0; i < premultiplied_.size(); ++i) {
    const glm::vec4& c = premultiplied_[i];
    if (c.w > 0) {
      straight[i] = glm::vec3(c) / c.w;
      known[i] = true;
    }
  }
  // Transparent pixels take the colour of their drawn neighbours, so that filtering and
  // mipmaps fade an edge out in its own colour instead of a halo.
  for (int pass = 0; pass < 8; ++pass) {
    std::vector<bool> next = known;
    for (int y = 0; y < pixels_; ++y) {
      for (int x = 0; x < pixels_; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * pixels_ + x);
        if (known[i]) continue;
        glm::vec3 sum(0);
        int count = 0;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= pixels_ || ny >= pixels_) continue;
          const std::size_t n = static_cast<std::size_t>(ny * pixels_ + nx);
          if (known[n]) {
            sum += straight[n];
            ++count;
          }
        }
        if (count > 0) {
          straight[i] = sum / static_cast<float>(count);
          next[i] = true;
        }
      }
    }
    known = std::move(next);
  }
  std::vector<std::uint8_t> rgba;
  rgba.reserve(premultiplied_.size() * 4);
  for (std::size_t i = 0; i < premultiplied_.size(); ++i) {
    const glm::vec3 color = known[i] ? straight[i] : glm::vec3(1);
    for (int k = 0; k < 3; ++k)
      rgba.push_back(static_cast<std::uint8_t>(std::clamp(color[k], 0.0f, 1.0f) * 255.0f + 0.5f));
    rgba.push_back(static_cast<std::uint8_t>(std::clamp(premultiplied_[i].w, 0.0f, 1.0f) * 255.0f + 0.5f));
  }
  return rgba;
}

}  // namespace icons
