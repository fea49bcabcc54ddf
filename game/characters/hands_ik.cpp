/*
 * Pins a character's hands to handle transforms during the animator's IK pass. Start registers
 * this object as the listener, OnAnimatorIK applies the current handles on each pass, and
 * OnDestroy unregisters it so the animator is not left calling a destroyed object.
 */
#include "game/characters/hands_ik.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

using engine::AvatarIKGoal;

void HandsIK::Awake() {
  // The private pair is what the IK pass reads; the public pair stays untouched so that
  // EnableIKHandles can restore it.
  _leftHandTarget = LeftHandTarget;
  _rightHandTarget = RightHandTarget;
}

void HandsIK::Start() {
  _animator = gameObject().GetComponent<engine::Animator>();
  if (_animator) _animator->SetIKListener(this);
}

void HandsIK::OnDestroy() {
  if (_animator) _animator->SetIKListener(nullptr);
}

void HandsIK::OnAnimatorIK(int) {
  if (!_animator) return;
  // With the flag off this hand's weights are not written at all; to release a hand, leave the
  // flag on and clear its handle.
  if (AttachLeftHand) {
    if (_leftHandTarget) {
      AttachHandToHandle(AvatarIKGoal::LeftHand, *_leftHandTarget);
      // The head follows the left handle only.
      _animator->SetLookAtWeight(HeadWeights.y);
      _animator->SetLookAtPosition(_leftHandTarget->position());
    } else {
      DetachHandFromHandle(AvatarIKGoal::LeftHand);
    }
  }
  if (AttachRightHand) {
    if (_rightHandTarget) {
      AttachHandToHandle(AvatarIKGoal::RightHand, *_rightHandTarget);
    } else {
      DetachHandFromHandle(AvatarIKGoal::RightHand);
    }
  }
}

void HandsIK::AttachHandToHandle(AvatarIKGoal hand, const engine::Transform& handle) {
  if (!_animator) return;
  _animator->SetIKPositionWeight(hand, 1);
  _animator->SetIKRotationWeight(hand, 1);
  _animator->SetIKPosition(hand, handle.position());
  _animator->SetIKRotation(hand, handle.rotation());
}

void HandsIK::DetachHandFromHandle(AvatarIKGoal hand) {
  if (!_animator) return;
  _animator->SetIKPositionWeight(hand, 0);
  _animator->SetIKRotationWeight(hand, 0);
  _animator->SetLookAtWeight(HeadWeights.x);
}

void HandsIK::SetHandles(engine::Transform* leftHand, engine::Transform* rightHand) {
  _leftHandTarget = leftHand;
  _rightHandTarget = rightHand;
}

void HandsIK::SetAttachHandles(bool attachLeft, bool attachRight) {
  AttachLeftHand = attachLeft;
  AttachRightHand = attachRight;
}

void HandsIK::EnableIKHandles(bool enable) {
  if (enable) {
    // Brings back the configured handles, replacing any passed to SetHandles since.
    SetHandles(LeftHandTarget, RightHandTarget);
  } else {
    SetHandles(nullptr, nullptr);
  }
}
