/*
 * Gives a button a short punch of its scale or rotation and fills in its price label. The caller
 * keeps the `feedback` sequence between presses: each new punch is stored there, which is how the
 * next press finds one still running and ends it before starting its own.
 */
#include "game/ui/upgrade_button_feedback.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr float kFeedbackSeconds = 0.15f;

engine::Sequence Bouncy(engine::Transform& target, engine::Tween punch) {
  return engine::Tweens::CreateSequence()
      .Append(punch.SetEase(engine::Ease::OutBounce))
      .SetTarget(target.gameObject())
      .SetUpdate(true);
}

}  // namespace

void PunchPressFeedback(engine::Transform& target, engine::Sequence& feedback) {
  if (feedback.active()) {
    target.SetLocalScale(glm::vec3(1));
    feedback.Kill(true);
  }
  feedback = Bouncy(target, engine::Tweens::PunchScale(target, {0.1f, 0.1f, 1}, kFeedbackSeconds, 10, 1));
}

void ShakePressFeedback(engine::Transform& target, engine::Sequence& feedback) {
  if (feedback.active()) {
    target.SetLocalRotation(glm::quat(1, 0, 0, 0));
    feedback.Kill(true);
  }
  feedback = Bouncy(target, engine::Tweens::PunchRotation(target, {0, 0, 5}, kFeedbackSeconds, 10, 1));
}

void ShowPrice(engine::Image* moneyIcon, engine::Text* priceText, int value) {
  const bool free = value <= 0;
  // Done before the text check, so the icon follows the price even on a button with no text.
  if (moneyIcon) moneyIcon->gameObject().SetActive(!free);
  if (!priceText) return;
  if (free) {
    priceText->SetText("FREE");
    return;
  }
  // The largest int, 2147483647, has 10 digits, so 16 characters are enough. No terminator is
  // written; the view takes its length from `end`.
  char digits[16];
  const auto end = fmt::format_to_n(digits, sizeof digits, "{}", value).out;
  priceText->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}
