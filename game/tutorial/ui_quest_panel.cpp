/*
 * Passes quest text, icon and progress on to the quest bar, and amounts and open or close requests
 * to the reward badge; a call whose part is not set does nothing. SetParts therefore has to come
 * first. For a reward, SetRewardValue fills in the amount, then RewardSequence opens the badge,
 * marks it paid and lets it close by itself, while OpenReward leaves it open and unpaid until a
 * tap.
 */
#include "game/tutorial/ui_quest_panel.h"

#include "engine/core/game_object.h"
#include "game/tutorial/ui_quest.h"
#include "game/tutorial/ui_quest_reward.h"

void UIQuestPanel::SetParts(::UIQuest* quest, UIQuestReward* reward) {
  questPanel = quest;
  rewardPanel = reward;
}

engine::RectTransform* UIQuestPanel::RewardPanelRect() const {
  return rewardPanel ? rewardPanel->RectTransform() : nullptr;
}

// Also false when a parent is hidden, even if the bar itself is switched on.
bool UIQuestPanel::IsQuestActive() const { return questPanel && questPanel->gameObject().activeInHierarchy(); }

bool UIQuestPanel::IsRewardActive() const { return rewardPanel && rewardPanel->gameObject().activeInHierarchy(); }

void UIQuestPanel::SetQuestDescription(std::string_view description) {
  if (questPanel) questPanel->SetDescription(description);
}

void UIQuestPanel::SetQuestIcon(const engine::Sprite* sprite) {
  if (questPanel) questPanel->SetIcon(sprite);
}

void UIQuestPanel::SetQuestAttributes(std::string_view text) {
  if (questPanel) questPanel->SetBar(text);
}

void UIQuestPanel::SetQuestProgress(float value) {
  if (questPanel) questPanel->SetFillValue(value);
}

void UIQuestPanel::OpenQuest() {
  if (questPanel) questPanel->OpenAnimated(offsetPosition, originPosition);
}

void UIQuestPanel::CloseQuest() {
  if (questPanel) questPanel->CloseAnimated(0, nullptr);
}

void UIQuestPanel::SetRewardValue(int value) {
  if (rewardPanel) rewardPanel->SetValue(value);
}

// Whatever runs when the badge has opened pays the reward, so a later tap on the badge only
// closes it.
void UIQuestPanel::RewardSequence(std::function<void()> onOpenCompleted, std::function<void()> onCloseCompleted) {
  // Without a badge neither callback runs.
  if (!rewardPanel) return;
  UIQuestReward* badge = rewardPanel;
  rewardPanel->OpenCloseAnimated(
      0.5f,
      [badge, onOpenCompleted = std::move(onOpenCompleted)] {
        // Marked before the callback, so a Collect triggered from within it already finds the
        // reward paid.
        badge->MarkPaid();
        if (onOpenCompleted) onOpenCompleted();
      },
      std::move(onCloseCompleted));
}

void UIQuestPanel::OpenReward() {
  if (rewardPanel) rewardPanel->OpenAnimated(nullptr);
}

void UIQuestPanel::CloseReward() {
  if (rewardPanel) rewardPanel->CloseAnimated(0, nullptr);
}
