/*
 * Keeps full edge lengths, made positive, and halves them because btBoxShape takes half extents.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/bullet_convert.h"

namespace engine {

void BoxCollider::SetSize(glm::vec3 size) {
  size_ = glm::abs(size);
  ShapeChanged();
}

void BoxCollider::FitShape(glm::vec3 absoluteScale) {
  shape_.emplace(physics_detail::ToBt(size_ * 0.5f * absoluteScale));
}

}  // namespace engine
