/*
 * Keeps the hull's points unscaled and lets Bullet apply the world scale, so a scale change needs
 * no new hull. The constructor builds an empty hull, which means shape() and FitShape find one
 * from the start.
 */
#include "engine/physics/convex_hull_collider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"

namespace engine {

ConvexHullCollider::ConvexHullCollider() { RebuildHull(); }

ConvexHullCollider::~ConvexHullCollider() = default;

void ConvexHullCollider::SetPoints(std::span<const glm::vec3> points) {
  if (points.empty()) {
    Log::Warning("ConvexHullCollider : SetPoints : no points on '{}', the hull shrinks to a point",
                 gameObject().name());
  }
  points_.assign(points.begin(), points.end());
  RebuildHull();
  // The base refits or marks the scale stale only after the new hull exists.
  ShapeChanged();
}

btConvexShape& ConvexHullCollider::shape() { return *shape_; }

const btConvexShape& ConvexHullCollider::shape() const { return *shape_; }

void ConvexHullCollider::FitShape(glm::vec3 absoluteScale) {
  shape_->setLocalScaling(physics_detail::ToBt(absoluteScale));
  shape_->recalcLocalAabb();
}

void ConvexHullCollider::RebuildHull() {
  // A new hull starts at scale one, so the old scaling is carried over.
  const btVector3 scaling = shape_ ? shape_->getLocalScaling() : btVector3(1, 1, 1);
  shape_ = std::make_unique<btConvexHullShape>();
  // Passing false skips the bounds update per point; one recalculation follows at the end.
  for (glm::vec3 point : points_) shape_->addPoint(physics_detail::ToBt(point), false);
  shape_->setLocalScaling(scaling);
  shape_->recalcLocalAabb();
}

}  // namespace engine
