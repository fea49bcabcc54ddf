#include "game/ui/ui_horizontal_upgrade_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "game/effects/haptic_manager.h"
#include "game/effects/sfx_pool.h"
#include "game/ui/ui_segmented_bar.h"
#include "game/ui/upgrade_button_feedback.h"

namespace UISystem {

void UIHorizontalUpgradePanel::Initialize(int maxLevel) {
  // A second run would add another click listener, and one press would then call OnUpgrade twice;
  // the first maxLevel therefore stands.
  if (isInitialized) return;
  isInitialized = true;
  maxUpgradeLevel = maxLevel;
  if (segmentedBar) {
    segmentedBar->maxSegments = maxLevel;
    segmentedBar->UpdateSegments(maxLevel);
  }
  if (button) button->onClick.AddListener([this] { OnButtonPressed(); });
}

void UIHorizontalUpgradePanel::UpdateLevelSegment(int value) {
  if (segmentedBar) segmentedBar->SetValue(value);
}

void UIHorizontalUpgradePanel::UpdateLevelText(std::string_view text) {
  if (levelText) levelText->SetText(text);
}

void UIHorizontalUpgradePanel::UpdateIcon(const engine::Sprite* sprite) {
  if (iconImage) iconImage->SetSprite(sprite);
}

void UIHorizontalUpgradePanel::UpdateDescription(std::string_view text) {
  if (descriptionText) descriptionText->SetText(text);
}

void UIHorizontalUpgradePanel::EnableDescription(bool enable) {
  if (descriptionText) descriptionText->gameObject().SetActive(enable);
}

void UIHorizontalUpgradePanel::UpdatePrice(int value) { ShowPrice(buttonIconImage, buttonText, value); }

void UIHorizontalUpgradePanel::UpdateButtonValue(std::string_view value, bool interactable) {
  if (button) button->SetInteractable(interactable);
  SetAffordable(true);
  if (buttonIconImage) buttonIconImage->gameObject().SetActive(false);
  if (buttonText) buttonText->SetText(value);
}

void UIHorizontalUpgradePanel::OnButtonPressed() {
  HapticManager::HapticMedium();
  // Runs before the additional action, which can therefore rely on the upgrade having been
  // handled.
  if (OnUpgrade) OnUpgrade();
  if (OnAdditionalAction) OnAdditionalAction();
}

// Kept apart from the press, which gives its medium haptic whatever the outcome.
void UIHorizontalUpgradePanel::Success() {
  HapticManager::HapticLight();
  PunchPressFeedback(transform(), buttonFeedback);
}

void UIHorizontalUpgradePanel::Failed() {
  HapticManager::HapticLight();
  SFXPool::PlaySFX(SFXType::Click);
  if (button) ShakePressFeedback(button->transform(), shakeFeedback);
}

void UIHorizontalUpgradePanel::SetAffordable(bool affordable) {
  if (!buttonImage) return;
  buttonImage->SetColor(affordable ? buttonColor : shortColor);
  if (auto* lip = buttonImage->gameObject().GetComponent<engine::Shadow>()) {
    lip->effectColor = affordable ? lipColor : shortLipColor;
    buttonImage->MarkGraphicDirty();
  }
}

}  // namespace UISystem
