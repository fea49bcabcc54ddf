#include "engine/nav/walkable_area.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"

namespace engine {
namespace {

bool Inside(const std::vector<glm::vec2>& outline, glm::vec2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const glm::vec2 a = outline[i];
    const glm::vec2 b = outline[j];
    // Each edge that a ray towards +x crosses flips the result, so an odd count means inside. The
    // strict y comparison counts a shared vertex once and skips level edges, which would divide by
    // zero. In a square from (0, 0) to (2, 2), point (1, 1) crosses only the edge at x = 2.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

glm::vec2 NearestOnOutline(const std::vector<glm::vec2>& outline, glm::vec2 p) {
  glm::vec2 best = outline.front();
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const glm::vec2 a = outline[j];
    const glm::vec2 edge = outline[i] - a;
    const float lengthSquared = glm::dot(edge, edge);
    // Repeated points make a zero-length edge; t = 0 then picks its start instead of dividing by
    // zero.
    const float t = lengthSquared > 0 ? glm::clamp(glm::dot(p - a, edge) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    const glm::vec2 candidate = a + edge * t;
    const float distance = glm::distance(candidate, p);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

}  // namespace

void WalkableArea::AddPolygon(std::span<const glm::vec2> outline, float height) {
  if (outline.size() < 3) {
    Log::Warning("WalkableArea : AddPolygon : '{}' skips an outline of {} points", gameObject().name(), outline.size());
    return;
  }
  polygons_.push_back({{outline.begin(), outline.end()}, height});
}

void WalkableArea::AddRectangle(glm::vec2 centre, glm::vec2 size, float height) {
  const glm::vec2 half = glm::abs(size) * 0.5f;
  const glm::vec2 corners[] = {
      centre - half, {centre.x + half.x, centre.y - half.y}, centre + half, {centre.x - half.x, centre.y + half.y}};
  AddPolygon(corners, height);
}

bool WalkableArea::NearestPoint(glm::vec3 source, glm::vec3& nearest) const {
  const glm::vec3 local = transform().InverseTransformPoint(source);
  const glm::vec2 flat(local.x, local.z);
  float bestDistance = std::numeric_limits<float>::max();
  for (const Polygon& polygon : polygons_) {
    const glm::vec2 onPlane = Inside(polygon.outline, flat) ? flat : NearestOnOutline(polygon.outline, flat);
    const glm::vec3 candidate = transform().TransformPoint({onPlane.x, polygon.height, onPlane.y});
    const float distance = glm::distance(candidate, source);
    if (distance < bestDistance) {
      bestDistance = distance;
      nearest = candidate;
    }
  }
  return !polygons_.empty();
}

void WalkableArea::OnEnable() { scene().engine().service<WalkableAreas>().areas_.push_back(this); }

void WalkableArea::OnDisable() { std::erase(scene().engine().service<WalkableAreas>().areas_, this); }

}  // namespace engine
