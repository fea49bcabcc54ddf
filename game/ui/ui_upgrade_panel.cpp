/*
 * Passes the title, icon, description and price on to the template's widgets and turns a press
 * into callbacks. The panel checks no money itself: the handler in OnUpgrade decides, and Success
 * or Failed can then be called to punch or shake the panel.
 */
#include "game/ui/ui_upgrade_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/effects/haptic_manager.h"
#include "game/ui/upgrade_button_feedback.h"

void UIUpgradePanel::Awake() {
  if (fillbutton) fillbutton->onClick.AddListener([this] { OnButtonPressed(); });
}

void UIUpgradePanel::UpdateTitle(std::string_view text) {
  if (titleText) titleText->SetText(text);
}

void UIUpgradePanel::UpdateIcon(const engine::Sprite* sprite) {
  if (iconImage) iconImage->SetSprite(sprite);
}

void UIUpgradePanel::UpdateDescription(std::string_view text) {
  if (descriptionText) descriptionText->SetText(text);
}

void UIUpgradePanel::EnableDescription(bool enable) {
  if (descriptionText) descriptionText->gameObject().SetActive(enable);
}

void UIUpgradePanel::UpdatePrice(int value) { ShowPrice(currencyImage, currencyText, value); }

// The haptic plays whatever the handlers decide. OnAdditionalAction runs second, so it sees the
// state left by the purchase attempt.
void UIUpgradePanel::OnButtonPressed() {
  HapticManager::HapticMedium();
  if (OnUpgrade) OnUpgrade();
  if (OnAdditionalAction) OnAdditionalAction();
}

void UIUpgradePanel::Success() {
  HapticManager::HapticLight();
  PunchPressFeedback(transform(), buttonFeedback);
}

void UIUpgradePanel::Failed() {
  HapticManager::HapticLight();
  ShakePressFeedback(transform(), buttonFeedback);
}
