/*
 * A box collider that stores its unscaled size apart from the Bullet shape fitted to the world
 * scale.
 */
#pragma once

#include <optional>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  // shape() dereferences the optional unchecked, so it is filled here.
  BoxCollider() { FitShape(glm::vec3(1)); }

  glm::vec3 size() const { return size_; }
  void SetSize(glm::vec3 size);

 protected:
  btConvexShape& shape() override { return *shape_; }
  const btConvexShape& shape() const override { return *shape_; }
  void FitShape(glm::vec3 absoluteScale) override;

 private:
  glm::vec3 size_{1};
  std::optional<btBoxShape> shape_;
};

}  // namespace engine
