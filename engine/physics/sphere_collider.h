#pragma once

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/collider.h"

namespace engine {

// A sphere; a non-uniform scale takes its largest axis.
class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  btConvexShape& shape() override { return shape_; }
  const btConvexShape& shape() const override { return shape_; }
  void FitShape(glm::vec3 absoluteScale) override;

 private:
  float radius_ = 0.5f;
  btSphereShape shape_{0.5f};
};

}  // namespace engine
