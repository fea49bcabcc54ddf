/*
 * Plays the entrance of a result panel each time it is enabled and resets it when disabled.
 * OnEnable builds one sequence for the fade and the button slide and a second for the badges,
 * while Update spins the other parts every frame. Awake has to record the button's height before
 * any tween moves it.
 */
#include "game/ui/ui_win_lose_anim.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace {

constexpr float kButtonShownY = -350;

}  // namespace

void _UIAnimatorComponent::Update() {}

void UI_WinLose_Anim::Awake() {
  if (button) y_pos = button->transform().localPosition().y;
  animationUISequence = engine::Tweens::CreateSequence().SetTarget(gameObject());
  if (canvasGroup) canvasGroup->SetAlpha(0);
  for (_UIAnimatorComponent& animator : uiAnimators) animator.Initialize();
}

void UI_WinLose_Anim::OnEnable() {
  // Ends the tweens of the previous show before their handle is overwritten.
  sequence.Kill();
  sequence = engine::Tweens::CreateSequence().SetTarget(gameObject());
  if (canvasGroup) sequence.Insert(0, FadeAnim());
  if (button) sequence.Insert(0, ButtonMove());
  AnimationUI();
}

engine::Tween UI_WinLose_Anim::FadeAnim() { return engine::UiTweens::Fade(*canvasGroup, 1, 1); }

engine::Tween UI_WinLose_Anim::ButtonMove() {
  const glm::vec2 at = button->anchoredPosition();
  // Only the height changes. With showNextLevelButton off, the target is the height recorded in
  // Awake.
  return engine::UiTweens::AnchorPos(*button, {at.x, showNextLevelButton ? kButtonShownY : y_pos}, buttonDuration)
      .SetEase(buttonEase);
}

void UI_WinLose_Anim::StartPos() {
  // Killed first, since a badge tween still running would overwrite the zero scale.
  animationUISequence.Kill();
  for (engine::RectTransform* rect : scaleObject) rect->transform().SetLocalScale(glm::vec3(0));
}

void UI_WinLose_Anim::AnimationUI() {
  StartPos();
  animationUISequence = engine::Tweens::CreateSequence().SetTarget(gameObject());
  for (engine::RectTransform* rect : scaleObject) {
    // All badges share the same start, so they grow together from 0.1 s to 0.4 s.
    animationUISequence.Insert(0.1f, engine::Tweens::Scale(rect->transform(), 1.0f, 0.3f));
  }
}

void UI_WinLose_Anim::Update() {
  // Scaled by frame time to keep the pace even: speed 30 and a 0.02 s frame give a step of 0.6.
  const float step = rotateObjectSpeed * engine::Time::deltaTime();
  for (engine::Transform* spun : rotateObject) {
    spun->SetLocalRotation(spun->localRotation() * engine::Euler(0, 0, step));
  }
}

void UI_WinLose_Anim::OnDisable() {
  if (button) button->transform().SetLocalPosition({0, y_pos, 0});
  sequence.Kill();
  if (canvasGroup) canvasGroup->SetAlpha(0);
  StartPos();
}

engine::RoutineHandle UI_WinLose_Anim::Invoke(std::function<void()> action, float time) {
  return StartRoutine(*this, InvokeRoutine(std::move(action), time));
}

// Taken by value, so the coroutine keeps its own action during the wait.
engine::Routine UI_WinLose_Anim::InvokeRoutine(std::function<void()> action, float time) {
  co_await engine::WaitSeconds(time);
  if (action) action();
}
