#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

// The reward badge of the quest panel: pops up with the amount when a quest is done. Tapping it
// while it shows collects the reward and closes it.
class UIQuestReward : public engine::Component {
 public:
  // Set by the template.
  engine::RectTransform* rectTransform = nullptr;
  engine::Button* button = nullptr;
  engine::Image* rewardIcon = nullptr;
  engine::Text* rewardAmount = nullptr;
  engine::Text* rewardDescription = nullptr;

  engine::Sequence scaleSequence;
  engine::Sequence openSequence;
  engine::Sequence blinkSequence;

  engine::RectTransform* RectTransform() const { return rectTransform; }
  int reward() const { return _reward; }

  void Awake() override;

  void SetValue(int value);
  void SetDescription(std::string_view description);
  void SetIcon(const engine::Sprite* sprite);
  void Collect();
  // Pops in, runs onOpenCompleted, holds for delay seconds, shrinks away, runs onCloseCompleted.
  void OpenCloseAnimated(float delay, std::function<void()> onOpenCompleted, std::function<void()> onCloseCompleted);
  void OpenAnimated(std::function<void()> onCompleted);
  void CloseAnimated(float delay, std::function<void()> onCompleted);
  // The reward of this showing has been paid by whoever opened the badge; a tap only closes it.
  void MarkPaid() { paid = true; }

 private:
  void Show();

  int _reward = 0;
  bool paid = false;
};
