#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/routine/routines.h"
#include "engine/tween/animation_curve.h"

// A breathing scale loop: grows to scaleAmount times its scale and back, each way over duration,
// keeping the proportions of the scale it heads for.
class ScaleAnimation : public engine::Component {
 public:
  float scaleAmount = 1.5f;
  float duration = 1;
  bool loop = true;
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  glm::vec3 originalScale{1};

  void Start() override;

  engine::Routine ScaleObject(glm::vec3 targetScale, float duration);
  engine::Routine ScaleLoop();
};
