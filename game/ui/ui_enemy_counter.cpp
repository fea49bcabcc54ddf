/*
 * Shows counts as text and fills either the quest bar at once or its own image in a glide. While a
 * glide runs, UpdateWithDelay only moves targetValue, which FillRoutine reads afresh each frame,
 * so one routine follows successive targets.
 */
#include "game/ui/ui_enemy_counter.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/interpolation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/ui_progress_bar.h"

namespace UISystem {

void UIEnemyCounter::UpdateCounter(int count, int max, float fill) {
  if (uiQuestText) uiQuestText->SetText(fmt::format("{0}/{1}", count, max));
  if (uiQuest) uiQuest->SetFillValue(fill);
}

void UIEnemyCounter::SetCounter(int value) {
  if (countText) countText->SetText(fmt::format("{}", value));
}

void UIEnemyCounter::SetFill(float) {}

void UIEnemyCounter::Enable(bool value) {
  // Forgetting the routine lets the next UpdateWithDelay start a new one.
  if (!value) fillCoroutine = {};
  gameObject().SetActive(value);
}

void UIEnemyCounter::UpdateWithDelay(float newValue) {
  targetValue = glm::clamp(newValue, 0.0f, 1.0f);  // the fill cannot go beyond, so the glide would never end
  if (fillCoroutine == engine::RoutineHandle{}) fillCoroutine = StartRoutine(*this, FillRoutine());
}

engine::Routine UIEnemyCounter::FillRoutine() {
  // MoveTowards lands exactly on the target, so comparing floats for equality does end the loop.
  while (fillImage && fillImage->fillAmount() != targetValue) {
    fillImage->SetFillAmount(
        engine::MoveTowards(fillImage->fillAmount(), targetValue, engine::Time::deltaTime() * fillVelocity));
    co_await engine::WaitFrame();
  }
  // Left set, the handle would keep later targets from starting a glide.
  fillCoroutine = {};
}

}  // namespace UISystem
