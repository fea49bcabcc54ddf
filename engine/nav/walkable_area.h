#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

// Walkable ground of a level: flat polygons (x, z outlines at a height) in the object's local
// space. Every enabled area on an active object answers its engine's WalkableAreas.
class WalkableArea final : public Component {
 public:
  struct Polygon {
    std::vector<glm::vec2> outline;  // (x, z), in order around the polygon, convex or not
    float height = 0;
  };

  const std::vector<Polygon>& polygons() const { return polygons_; }
  // Outlines with fewer than three points are refused with a log line.
  void AddPolygon(std::span<const glm::vec2> outline, float height);
  void AddRectangle(glm::vec2 centre, glm::vec2 size, float height);
  void Clear() { polygons_.clear(); }

  // The walkable point nearest to a world point; false when the area has no polygon.
  bool NearestPoint(glm::vec3 source, glm::vec3& nearest) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Polygon> polygons_;
};

}  // namespace engine
