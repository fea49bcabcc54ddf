/*
 * Fills the quest bar's texts and icon, skipping parts that are not set, and adds a pop to both
 * forms of the base bar's progress update.
 */
#include "game/tutorial/ui_quest.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Resolves to the override below, so the reset to zero plays the pop too.
void UIQuest::Initialize() { UpdateProgress(0, false); }

void UIQuest::SetDescription(std::string_view description) {
  if (textDescription) textDescription->SetText(description);
}

void UIQuest::SetIcon(const engine::Sprite* sprite) {
  if (icon) icon->SetSprite(sprite);
}

void UIQuest::SetBar(std::string_view text) {
  if (textBar) textBar->SetText(text);
}

void UIQuest::EnableBarText(bool enable) {
  if (textBar) textBar->gameObject().SetActive(enable);
}

void UIQuest::UpdateProgress(float value, bool delayed) {
  UIProgressBar::UpdateProgress(value, delayed);
  AnimatePop(transform());
}

void UIQuest::UpdateProgress(float value, std::function<void()> onCompleted, bool delayed) {
  UIProgressBar::UpdateProgress(value, std::move(onCompleted), delayed);
  AnimatePop(transform());
}
