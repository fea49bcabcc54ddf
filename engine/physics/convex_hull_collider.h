#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

class btConvexHullShape;

namespace engine {

// The convex hull of a set of points in the object's local space.
class ConvexHullCollider final : public Collider {
 public:
  ConvexHullCollider();
  ~ConvexHullCollider() override;

  const std::vector<glm::vec3>& points() const { return points_; }
  void SetPoints(std::span<const glm::vec3> points);

 protected:
  btConvexShape& shape() override;
  const btConvexShape& shape() const override;
  void FitShape(glm::vec3 absoluteScale) override;

 private:
  void RebuildHull();

  std::vector<glm::vec3> points_;
  std::unique_ptr<btConvexHullShape> shape_;
};

}  // namespace engine
