#include "game/ui/ui_world_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/widgets/world_widget_motion.h"

namespace UISystem {

void UIWorldBar::LateUpdate() {
  if (engine::Transform* turned = face()) FaceCamera(*turned);
}

void UIWorldBar::OnDisable() {
  fillCoroutine = {};
  disableCoroutine = {};
}

bool UIWorldBar::ShowOrHideLater(bool enable) {
  if (enable) {
    // Otherwise the pending routine would hide the bar that is being shown again.
    if (hiding()) StopRoutine(*this, disableCoroutine);
    disableCoroutine = {};
    gameObject().SetActive(true);
    return true;
  }
  if (!gameObject().activeInHierarchy() || hiding()) return false;
  disableCoroutine = StartRoutine(*this, DisableRoutine());
  return true;
}

engine::Routine UIWorldBar::DisableRoutine() {
  while (filling()) co_await engine::WaitFrame();
  co_await engine::WaitSecondsRealtime(0.1f);
  disableCoroutine = {};
  gameObject().SetActive(false);
}

}  // namespace UISystem
