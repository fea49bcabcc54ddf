#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"

class btConvexShape;
class btRigidBody;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A collision shape on the object's transform (position, rotation and scale), on the object's layer.
// It takes part in the physics world while it is enabled and its object is active. Without a
// rigid body it is a static collider that follows its transform; with one it moves with the body.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);
  // Offset of the shape in the object's local space (scaled with the object).
  glm::vec3 center() const { return center_; }
  void SetCenter(glm::vec3 center);

  int layer() const;
  // The rigid body that moves this collider, if any.
  Rigidbody* attachedRigidbody() const { return rigidbody_; }
  // Part of the physics world (enabled, active, a world exists).
  bool inWorld() const { return inWorld_; }

  // The point of the shape nearest to a world point; the point itself when it lies inside.
  glm::vec3 ClosestPoint(glm::vec3 point) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider();
  // Concrete colliders keep their Bullet shape sized to the given (positive) world scale.
  virtual btConvexShape& shape() = 0;
  virtual const btConvexShape& shape() const = 0;
  virtual void FitShape(glm::vec3 absoluteScale) = 0;
  // Concrete colliders call this after a size parameter changed.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  // World pose of the shape: the transform's pose moved by the scaled centre offset.
  void ShapePose(glm::vec3& position, glm::quat& rotation) const;

  enum class Motion : std::uint8_t { Static, Kinematic, Dynamic };

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  Rigidbody* rigidbody_ = nullptr;
  glm::vec3 center_{0};
  glm::vec3 fittedScale_{0};
  std::uint32_t syncedVersion_ = 0;
  int insertedLayer_ = 0;
  int worldSlot_ = -1;
  int dynamicSlot_ = -1;
  Motion motion_ = Motion::Static;
  bool isTrigger_ = false;
  bool inWorld_ = false;
  bool kinematicAwake_ = false;
};

}  // namespace engine
