/*
 * Sizes the Bullet sphere as radius_ times the largest scale axis: radius 0.5 at scale (1, 3, 2)
 * gives 1.5.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = std::max(0.0f, radius);
  ShapeChanged();
}

void SphereCollider::FitShape(glm::vec3 absoluteScale) {
  const float largest = std::max({absoluteScale.x, absoluteScale.y, absoluteScale.z});
  shape_.setUnscaledRadius(radius_ * largest);
}

}  // namespace engine
