#include "game/effects/regular_polygon.h"

#include "engine/core/transform.h"

void RegularPolygon::Awake() { Rebuild(); }

void RegularPolygon::SetRadius(float value) {
  radius = value;
  Rebuild();
}

void RegularPolygon::Rebuild() {
  const glm::vec3 scale = transform().localScale();
  transform().SetLocalScale({radius, radius, scale.z});
}
