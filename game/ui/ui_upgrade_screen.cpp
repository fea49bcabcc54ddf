/*
 * Buys the test upgrade when the panel's OnUpgrade callback fires. The money in GameData is
 * compared with testPrice; the panel then shakes, or it punches while the price is deducted and
 * the money bar refreshed.
 */
#include "game/ui/ui_upgrade_screen.h"

#include "engine/core/game_object.h"
#include "game/data/game_data.h"
#include "game/effects/haptic_manager.h"
#include "game/ui/game_ui.h"
#include "game/ui/ui_resource_bar.h"
#include "game/ui/ui_upgrade_panel.h"
#include "game/ui/upgrade_button_feedback.h"

void UIUpgradeScreen::Awake() {
  if (testUpgradePanel) testUpgradePanel->OnUpgrade = [this] { UpgradeTest(); };
}

void UIUpgradeScreen::UpgradeTest() {
  GameData* data = GameData::Instance();
  if (!data || !testUpgradePanel) return;
  // Exact money is enough: at a price of 10, 10 buys and leaves 0, while 9 fails.
  if (data->Money() < testPrice) {
    ButtonFailed(testUpgradePanel->transform());
    return;
  }
  HapticManager::HapticLight();
  ButtonSuccess(testUpgradePanel->transform());
  data->SetMoney(data->Money() - testPrice);
  if (GameUI* ui = GameUI::Instance(); ui && ui->MoneyBar) ui->MoneyBar->UpdateAmount(data->Money());
}

void UIUpgradeScreen::ButtonSuccess(engine::Transform& target) { PunchPressFeedback(target, buttonFeedback); }

void UIUpgradeScreen::ButtonFailed(engine::Transform& target) { ShakePressFeedback(target, buttonFeedback); }

void UIUpgradeScreen::UpdateUpgradePanel(std::string_view) {}
