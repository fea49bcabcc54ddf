#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"

// The owner's greeting gesture on top of the idle: every few seconds the right hand rises above
// the shoulder and waves side to side, and the head turns to the player.
class NpcWave : public engine::Component, public engine::AnimatorIKListener {
 public:
  engine::Animator* animator = nullptr;
  engine::Transform* shoulder = nullptr;  // the right upper arm's joint
  float period = 4;                       // seconds from one wave to the next
  float waveTime = 1.6f;                  // seconds a wave lasts

  void Start() override;
  void Update() override;
  void OnAnimatorIK(int layerIndex) override;

 private:
  float clock = 0;
};
