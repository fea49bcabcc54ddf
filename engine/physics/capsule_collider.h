#pragma once

#include <optional>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/collider.h"

namespace engine {

// A capsule along the local y axis: total height (caps included) and radius. The radius scales
// with the larger of the x and z scales, the height with the y scale.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider() { FitShape(glm::vec3(1)); }

  float radius() const { return radius_; }
  float height() const { return height_; }
  void SetRadius(float radius);
  void SetHeight(float height);
  // Radius, height and centre at once (one shape rebuild).
  void SetDimensions(float radius, float height, glm::vec3 center);

 protected:
  btConvexShape& shape() override { return *shape_; }
  const btConvexShape& shape() const override { return *shape_; }
  void FitShape(glm::vec3 absoluteScale) override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  std::optional<btCapsuleShape> shape_;
};

}  // namespace engine
