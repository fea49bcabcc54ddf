#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/routine/routines.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

// A fill bar that can glide to a new value and has small entrance, exit, pulse and blink
// animations. The load screen's bar and the quest bar are progress bars.
class UIProgressBar : public engine::Component {
 public:
  engine::RectTransform* rectTransform = nullptr;
  engine::Image* fillImage = nullptr;
  engine::Image* fillBackgroundImage = nullptr;
  engine::Sequence scaleSequence;
  engine::Sequence openSequence;
  engine::Sequence blinkSequence;

  // Set by the template.
  float _updateTime = 0.1f;
  glm::vec4 baseColor{1, 1, 1, 1};
  glm::vec4 completedColor{0.8f, 1, 0, 1};

  // Shown at once; a value outside 0..1 (or not a number) is brought back into it.
  void SetFillValue(float value);
  virtual void UpdateProgress(float value, bool delayed);
  virtual void UpdateProgress(float value, std::function<void()> onCompleted, bool delayed);
  void AnimatePop(engine::Transform& target);
  void OpenAnimated(std::function<void()> onCompleted);
  void OpenAnimated(glm::vec2 anchorStart, glm::vec2 anchorEnd);
  void CloseAnimated(float delay, std::function<void()> onCompleted);
  void Blink();
  void Close();

  float fillValue() const;

 private:
  engine::Routine DelayedUpdate(float value, std::function<void()> onCompleted);
  void StopDelayedUpdate();
  void ShowAtRest();

  engine::RoutineHandle updateCoroutine;
};
