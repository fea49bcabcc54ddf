#include "game/tutorial/ui_quest_reward.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data.h"

namespace {

engine::Tween LinearScale(engine::Transform& transform, float end, float seconds) {
  return engine::Tweens::Scale(transform, end, seconds).SetEase(engine::Ease::Linear);
}

}  // namespace

void UIQuestReward::Awake() {
  if (button) button->onClick.AddListener([this] { Collect(); });
}

void UIQuestReward::SetValue(int value) {
  _reward = value;
  if (rewardAmount) rewardAmount->SetText(std::to_string(value));
}

void UIQuestReward::SetDescription(std::string_view description) {
  if (rewardDescription) rewardDescription->SetText(description);
}

void UIQuestReward::SetIcon(const engine::Sprite* sprite) {
  if (rewardIcon) rewardIcon->SetSprite(sprite);
}

// A badge pays its reward once per showing: a tap after the opening already paid only closes it.
void UIQuestReward::Collect() {
  if (button) button->SetInteractable(false);
  if (!paid) {
    paid = true;
    if (GameData* data = GameData::Instance()) data->ModifyMoney(_reward);
  }
  CloseAnimated(0, nullptr);
}

void UIQuestReward::Show() {
  // Stops an earlier animation, whose last step would otherwise hide the badge that is being shown
  // now.
  openSequence.Kill();
  paid = false;
  if (button) button->SetInteractable(true);
  gameObject().SetActive(true);
}

void UIQuestReward::OpenCloseAnimated(float delay, std::function<void()> onOpenCompleted,
                                      std::function<void()> onCloseCompleted) {
  Show();
  // Opening takes 0.4 seconds and shrinking 0.3. With a delay of 0.5, onOpenCompleted runs at 0.4
  // seconds and the badge is hidden at 1.2.
  openSequence = engine::Tweens::CreateSequence()
                     .Append(LinearScale(transform(), 1.1f, 0.2f))
                     .Append(LinearScale(transform(), 1.0f, 0.2f))
                     .AppendCallback([onOpenCompleted = std::move(onOpenCompleted)] {
                       if (onOpenCompleted) onOpenCompleted();
                     })
                     .AppendInterval(delay)
                     .Append(LinearScale(transform(), 1.3f, 0.1f))
                     .Append(LinearScale(transform(), 0.0f, 0.2f))
                     .AppendCallback([this, onCloseCompleted = std::move(onCloseCompleted)] {
                       // Hidden before the callback runs, so a callback that shows the badge again
                       // is not undone.
                       gameObject().SetActive(false);
                       if (onCloseCompleted) onCloseCompleted();
                     })
                     .SetTarget(gameObject());
}

void UIQuestReward::OpenAnimated(std::function<void()> /*onCompleted*/) {
  Show();
  // Has no closing part: the badge stays until Collect or CloseAnimated ends the showing.
  openSequence = engine::Tweens::CreateSequence()
                     .Append(LinearScale(transform(), 1.1f, 0.2f))
                     .Append(LinearScale(transform(), 1.0f, 0.2f))
                     .SetTarget(gameObject());
}

void UIQuestReward::CloseAnimated(float delay, std::function<void()> onCompleted) {
  // Also cancels a running opening, so after a tap in its first 0.4 seconds the opener's callback
  // does not follow with a second payment.
  openSequence.Kill();
  openSequence = engine::Tweens::CreateSequence()
                     .AppendInterval(delay)
                     .Append(LinearScale(transform(), 1.3f, 0.1f))
                     .Append(LinearScale(transform(), 1.0f, 0.1f))
                     .Append(LinearScale(transform(), 1.1f, 0.2f))
                     .Append(LinearScale(transform(), 0.0f, 0.2f))
                     .AppendCallback([this, onCompleted = std::move(onCompleted)] {
                       gameObject().SetActive(false);
                       if (onCompleted) onCompleted();
                     })
                     .SetTarget(gameObject());
}
