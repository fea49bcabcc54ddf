#pragma once

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace engine {
class Transform;
}

// Pins the hands to handles (the collector's grip, the detonator's plunger) in the animator's IK
// pass; the head looks at what the left hand holds.
class HandsIK : public engine::Component, public engine::AnimatorIKListener {
 public:
  engine::Transform* LeftHandTarget = nullptr;
  engine::Transform* RightHandTarget = nullptr;
  bool AttachLeftHand = true;
  bool AttachRightHand = true;
  // x: look-at weight with no left handle; y: while the left hand holds one.
  glm::vec2 HeadWeights{0, 1};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnAnimatorIK(int layerIndex) override;

  virtual void AttachHandToHandle(engine::AvatarIKGoal hand, const engine::Transform& handle);
  virtual void DetachHandFromHandle(engine::AvatarIKGoal hand);
  virtual void SetHandles(engine::Transform* leftHand, engine::Transform* rightHand);
  virtual void SetAttachHandles(bool attachLeft, bool attachRight);
  virtual void EnableIKHandles(bool enable);

  engine::Transform* leftHandle() const { return _leftHandTarget; }
  engine::Transform* rightHandle() const { return _rightHandTarget; }

 private:
  engine::Animator* _animator = nullptr;
  engine::Transform* _leftHandTarget = nullptr;
  engine::Transform* _rightHandTarget = nullptr;
};
