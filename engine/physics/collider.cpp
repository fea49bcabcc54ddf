#include "engine/physics/collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/convex_distance.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToGlm;

Collider::Collider() = default;
Collider::~Collider() = default;

int Collider::layer() const { return gameObject().layer(); }

void Collider::SetIsTrigger(bool isTrigger) {
  if (isTrigger_ == isTrigger) return;
  isTrigger_ = isTrigger;
  if (inWorld_) world_->Reinsert(*this);
}

void Collider::SetCenter(glm::vec3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (inWorld_) {
    world_->Refit(*this);
  } else {
    fittedScale_ = glm::vec3(0);  // refitted when it joins the world
  }
}

void Collider::ShapePose(glm::vec3& position, glm::quat& rotation) const {
  const Transform& t = transform();
  rotation = t.rotation();
  position = t.position() + rotation * (center_ * t.lossyScale());
}

glm::vec3 Collider::ClosestPoint(glm::vec3 point) const {
  glm::vec3 position;
  glm::quat rotation;
  ShapePose(position, rotation);
  const btTransform pose = inWorld_ ? body_->getWorldTransform() : ToBt(position, rotation);
  if (shape().getShapeType() == BOX_SHAPE_PROXYTYPE) {
    // A box needs no search: clamp the point to it in its own space (a blast asks for hundreds).
    const btVector3 half = static_cast<const btBoxShape&>(shape()).getHalfExtentsWithMargin();
    btVector3 local = pose.invXform(ToBt(point));
    local.setMax(-half);
    local.setMin(half);
    return ToGlm(pose * local);
  }
  const btSphereShape probe(0);
  physics_detail::ConvexContact contact;
  if (!physics_detail::ConvexDistance(probe, btTransform(btQuaternion::getIdentity(), ToBt(point)), shape(), pose,
                                      contact) ||
      contact.distance <= 0) {
    return point;
  }
  return ToGlm(contact.pointOnB);
}

void Collider::OnEnable() {
  if (!world_) world_ = PhysicsWorld::Of(scene().engine());
  // Without a world yet, the collider joins when the world is added to the engine.
  if (world_) world_->Add(*this);
}

void Collider::OnDisable() {
  if (inWorld_) world_->Remove(*this);
}

}  // namespace engine
