#pragma once

#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class RectTransform;
struct Sprite;
}  // namespace engine

class UIQuest;
class UIQuestReward;

// The HUD's quest panel: the quest bar that slides in while a quest runs and the reward badge
// that pops up when it is done.
class UIQuestPanel : public engine::Component {
 public:
  // Set by the template.
  void SetParts(::UIQuest* quest, UIQuestReward* reward);

  ::UIQuest* UIQuest() const { return questPanel; }
  engine::RectTransform* RewardPanelRect() const;
  bool IsQuestActive() const;
  bool IsRewardActive() const;

  void SetQuestDescription(std::string_view description);
  void SetQuestIcon(const engine::Sprite* sprite);
  void SetQuestAttributes(std::string_view text);
  void SetQuestProgress(float value);
  void OpenQuest();
  void CloseQuest();
  void SetRewardValue(int value);
  void RewardSequence(std::function<void()> onOpenCompleted, std::function<void()> onCloseCompleted);
  void OpenReward();
  void CloseReward();

 private:
  ::UIQuest* questPanel = nullptr;
  UIQuestReward* rewardPanel = nullptr;
  glm::vec2 originPosition{0, -400};
  glm::vec2 offsetPosition{0, -900};
};
