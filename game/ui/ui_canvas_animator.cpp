/*
 * Records every listed element's pose on waking, then moves each in LateUpdate.
 */
#include "game/ui/ui_canvas_animator.h"

void UICanvasAnimator::Awake() {
  for (UIAnimatorComponent& animator : uiAnimators) animator.Initialize();
}

void UICanvasAnimator::LateUpdate() {
  for (UIAnimatorComponent& animator : uiAnimators) animator.Update();
}
