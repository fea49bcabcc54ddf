/*
 * Sets a bar's fill directly or animates it over _updateTime. The running animation is held in
 * fillCoroutine, which the delayed hide of the base class waits on.
 */
#include "game/ui/ui_world_fill_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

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
      // Linear: from 0.2 to 0.8, half the time gives 0.5. The colour is already that of the target
      // value.
      _fillImage->SetFillAmount(glm::mix(startValue, newValue, elapsed / _updateTime));
      _fillImage->SetColor(_gradient.Evaluate(newValue));
    }
    elapsed += engine::Time::deltaTime();
    co_await engine::WaitFrame();
  }
  // The loop stops before the ratio is sure to reach 1, so the exact value is set here.
  if (_fillImage) _fillImage->SetFillAmount(newValue);
  fillCoroutine = {};
}

void UIWorldFillBar::EnableBar(bool enable) {
  if (!ShowOrHideLater(enable)) gameObject().SetActive(false);
}

}  // namespace UISystem
