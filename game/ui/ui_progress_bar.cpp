#include "game/ui/ui_progress_bar.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace {

// The finite test comes first because clamping does not reliably remove NaN. So 1.3 becomes 1,
// while NaN and both infinities become 0.
float Sanitized(float value) { return std::isfinite(value) ? glm::clamp(value, 0.0f, 1.0f) : 0.0f; }

engine::Tween LinearScale(engine::Transform& transform, float end, float seconds) {
  return engine::Tweens::Scale(transform, end, seconds).SetEase(engine::Ease::Linear);
}

}  // namespace

void UIProgressBar::SetFillValue(float value) {
  if (fillImage) fillImage->SetFillAmount(Sanitized(value));
}

float UIProgressBar::fillValue() const { return fillImage ? fillImage->fillAmount() : 0; }

void UIProgressBar::UpdateProgress(float value, bool delayed) { UpdateProgress(value, nullptr, delayed); }

void UIProgressBar::UpdateProgress(float value, std::function<void()> onCompleted, bool delayed) {
  // A glide needs a positive _updateTime and an active object; otherwise the value is written at
  // once.
  if (delayed && _updateTime > 0 && gameObject().activeInHierarchy()) {
    updateCoroutine = StartRoutine(*this, DelayedUpdate(value, std::move(onCompleted)));
    return;
  }
  SetFillValue(value);
}

engine::Routine UIProgressBar::DelayedUpdate(float value, std::function<void()> onCompleted) {
  // Starts from the fill now on screen, so the bar does not jump. Going from 0.2 to 0.8 over 0.1
  // s, it shows 0.5 after 0.05 s.
  const float start = fillValue();
  float elapsed = 0;
  while (elapsed < _updateTime) {
    SetFillValue(glm::mix(start, Sanitized(value), elapsed / _updateTime));
    elapsed += engine::Time::deltaTime();
    co_await engine::WaitFrame();
  }
  // The loop ends without having drawn the final step, so the exact target is written here.
  SetFillValue(value);
  if (onCompleted) onCompleted();
}

void UIProgressBar::StopDelayedUpdate() {
  if (updateCoroutine == engine::RoutineHandle{}) return;
  StopRoutine(*this, updateCoroutine);
  updateCoroutine = {};
}

// The target can be an object other than the bar. If it is the bar itself, the pulse writes the
// same scale as openSequence, so the two should not overlap.
void UIProgressBar::AnimatePop(engine::Transform& target) {
  scaleSequence.Kill();
  scaleSequence = engine::Tweens::CreateSequence()
                      .Append(LinearScale(target, 1.1f, 0.25f))
                      .Append(LinearScale(target, 1.0f, 0.25f))
                      .SetTarget(target.gameObject());
}

void UIProgressBar::ShowAtRest() {
  // Also cancels a pending CloseAnimated, which would otherwise hide the bar again after it has
  // been reopened.
  openSequence.Kill();
  blinkSequence.Kill();
  StopDelayedUpdate();
  // A blink stopped midway leaves a mixed colour, so the base colour is restored.
  if (fillBackgroundImage) fillBackgroundImage->SetColor(baseColor);
  gameObject().SetActive(true);
}

void UIProgressBar::OpenAnimated(std::function<void()> onCompleted) {
  ShowAtRest();
  // Grows from the current scale, which is 0 after a finished CloseAnimated, overshoots to 1.1 and
  // settles at 1 after 0.4 s.
  openSequence = engine::Tweens::CreateSequence()
                     .Append(LinearScale(transform(), 1.1f, 0.2f))
                     .Append(LinearScale(transform(), 1.0f, 0.2f))
                     .SetTarget(gameObject())
                     .AppendCallback([onCompleted = std::move(onCompleted)] {
                       if (onCompleted) onCompleted();
                     });
}

void UIProgressBar::OpenAnimated(glm::vec2 anchorStart, glm::vec2 anchorEnd) {
  ShowAtRest();
  if (rectTransform) rectTransform->SetAnchoredPosition(anchorStart);
  transform().SetLocalScale(glm::vec3(0));
  openSequence = engine::Tweens::CreateSequence()
                     .Append(LinearScale(transform(), 1.75f, 0.2f))
                     .Insert(0.3f, LinearScale(transform(), 1.0f, 0.25f))
                     .SetTarget(gameObject());
  if (rectTransform) {
    openSequence.Insert(0.3f,
                        engine::UiTweens::AnchorPos(*rectTransform, anchorEnd, 0.25f).SetEase(engine::Ease::OutCubic));
  }
  openSequence.Insert(0.55f, LinearScale(transform(), 1.1f, 0.2f)).Insert(0.75f, LinearScale(transform(), 1.0f, 0.2f));
}

void UIProgressBar::CloseAnimated(float delay, std::function<void()> onCompleted) {
  openSequence.Kill();
  openSequence = engine::Tweens::CreateSequence()
                     .AppendInterval(delay)
                     .Append(LinearScale(transform(), 0.0f, 0.3f))
                     .SetTarget(gameObject())
                     .AppendCallback([this, onCompleted = std::move(onCompleted)] {
                       // Hidden before the callback runs, so onCompleted finds the bar already
                       // inactive.
                       gameObject().SetActive(false);
                       if (fillBackgroundImage) fillBackgroundImage->SetColor(baseColor);
                       if (onCompleted) onCompleted();
                     });
}

void UIProgressBar::Blink() {
  blinkSequence.Kill();
  if (!fillBackgroundImage) return;
  blinkSequence =
      engine::Tweens::CreateSequence()
          .Append(
              engine::UiTweens::Color(*fillBackgroundImage, completedColor, 0.075f).SetLoops(5, engine::LoopType::Yoyo))
          .SetTarget(gameObject());
}

void UIProgressBar::Close() { gameObject().SetActive(false); }
