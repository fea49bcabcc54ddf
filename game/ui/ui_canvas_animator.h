#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/ui/ui_animator_component.h"

// Runs the motions of a list of UI elements after every update, each around the pose it had when
// the animator woke.
class UICanvasAnimator : public engine::Component {
 public:
  std::vector<UIAnimatorComponent> uiAnimators;

  void Awake() override;
  void LateUpdate() override;
};
