#include "game/ui/ui_world_fill_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "game/ui/world_widget_motion.h"

namespace UISystem {

void UIWorldFillBar::SetValue(float value) {
  if (!_fillImage) return;
  _fillImage->SetFillAmount(value);
  _fillImage->SetColor(_gradient.Evaluate(value));
}

void UIWorldFillBar::UpdateValue(float value) {
  if (!gameObject().activeInHierarchy()) {
    if (_fillImage) _fillImage->SetFillAmount(value);
    return;
  }
  fillCoroutine = StartRoutine(*this, FillRoutine(value));
}

engine::Routine UIWorldFillBar::FillRoutine(float newValue) {
  const float startValue = _fillImage ? _fillImage->fillAmount() : 0;
  float elapsed = 0;
  while (elapsed < _updateTime) {
    if (_fillImage) {
      _fillImage->SetFillAmount(glm::mix(startValue, newValue, elapsed / _updateTime));
      _fillImage->SetColor(_gradient.Evaluate(newValue));
    }
    elapsed += engine::Time::deltaTime();
    co_await engine::WaitFrame();
  }
  if (_fillImage) _fillImage->SetFillAmount(newValue);
  fillCoroutine = {};
}

void UIWorldFillBar::EnableBar(bool enable) {
  if (enable) {
    if (hiding()) StopRoutine(*this, disableCoroutine);
    disableCoroutine = {};
    gameObject().SetActive(true);
    return;
  }
  if (gameObject().activeInHierarchy() && !hiding()) {
    disableCoroutine = StartRoutine(*this, DisableRoutine());
    return;
  }
  gameObject().SetActive(false);
}

// Waits for a running fill, then a tenth of a second of real time.
engine::Routine UIWorldFillBar::DisableRoutine() {
  while (filling()) co_await engine::WaitFrame();
  co_await engine::WaitSecondsRealtime(0.1f);
  disableCoroutine = {};
  gameObject().SetActive(false);
}

// Hiding stops the bar's routines; their handles must not keep a later hide waiting.
void UIWorldFillBar::OnDisable() {
  fillCoroutine = {};
  disableCoroutine = {};
}

void UIWorldFillBar::LateUpdate() {
  if (_fillBar) FaceCamera(*_fillBar);
}

}  // namespace UISystem
