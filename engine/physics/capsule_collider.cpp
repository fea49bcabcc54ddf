/*
 * Fits a Bullet capsule to a scaled radius and total height; the setters store both before
 * SetCenter, whose refit reads them.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::SetRadius(float radius) { SetDimensions(radius, height_, center()); }

void CapsuleCollider::SetHeight(float height) { SetDimensions(radius_, height, center()); }

void CapsuleCollider::SetDimensions(float radius, float height, glm::vec3 center) {
  radius_ = std::max(0.0f, radius);
  height_ = std::max(0.0f, height);
  SetCenter(center);  // refits the shape
}

void CapsuleCollider::FitShape(glm::vec3 absoluteScale) {
  const float radius = radius_ * std::max(absoluteScale.x, absoluteScale.z);
  const float height = height_ * absoluteScale.y;
  // Bullet wants the height between cap centres: 2 with radius 0.5 gives 1, below the diameter
  // gives 0.
  shape_.emplace(radius, std::max(0.0f, height - 2 * radius));
}

}  // namespace engine
