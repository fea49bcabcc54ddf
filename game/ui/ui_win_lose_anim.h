#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/routine/routines.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/ui/ui_animator_component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

// The pose of a win or lose panel's element, recorded when the panel is made; its motion channels
// are empty.
struct _UIAnimatorComponent : UIAnimatedElement {
  struct UIPositionComponent {
    void Update() {}
  };
  struct UIScaleComponent {
    void Update() {}
  };
  struct UIRotationComponent {
    void Update() {}
  };

  bool PositionComponentEnabled = false;
  UIPositionComponent PositionComponent;
  bool ScaleComponentEnabled = false;
  UIScaleComponent ScaleComponent;
  bool RotationComponentEnabled = false;
  UIRotationComponent RotationComponent;

  void Update();
};

// The entrance of a win or lose panel: it fades in over a second while its button slides into
// place and its badges pop up from nothing; some parts spin all the time. Replays on every show.
class UI_WinLose_Anim : public engine::Component {
 public:
  // Set by the template.
  std::vector<engine::Transform*> rotateObject;
  float rotateObjectSpeed = 30;
  std::vector<engine::RectTransform*> scaleObject;
  engine::RectTransform* button = nullptr;
  float buttonDuration = 0.5f;
  engine::Ease buttonEase = engine::Ease::OutBack;
  bool showNextLevelButton = true;
  engine::CanvasGroup* canvasGroup = nullptr;
  std::vector<_UIAnimatorComponent> uiAnimators;

  engine::Sequence animationUISequence;
  float y_pos = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  engine::Tween FadeAnim();
  engine::Tween ButtonMove();
  void StartPos();
  void AnimationUI();
  engine::RoutineHandle Invoke(std::function<void()> action, float time);

 private:
  engine::Routine InvokeRoutine(std::function<void()> action, float time);

  engine::Sequence sequence;
};
