#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/characters/stat_type.h"
#include "game/config/game_config_so.h"
#include "game/ui/ui_screen.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
struct Blueprint;
}  // namespace engine

namespace UISystem {

class UIHorizontalUpgradePanel;

// Where the player spends money on the five character stats, while standing in the upgrades
// station. One panel per stat; a press buys the next level when the money covers the price shown.
class UIUpgradesScreen : public UIScreen {
 public:
  // Set by the template.
  engine::RectTransform* content = nullptr;
  const engine::Blueprint* upgradePanelPrefab = nullptr;
  engine::ScrollView* scrollRect = nullptr;
  engine::Button* closeButton = nullptr;
  engine::RectTransform* sheet = nullptr;  // the panel that holds the list, placed by FitSheet

  // The sheet's height beyond its list: the header above, a margin below.
  static constexpr float kSheetChrome = 140;
  static constexpr float kSheetBottomMargin = 24;

  UIHorizontalUpgradePanel* SpeedPanel() const { return speedUpgradePanel; }
  UIHorizontalUpgradePanel* ExplosivesCapacityPanel() const { return explosivesCapacityUpgradePanel; }
  UIHorizontalUpgradePanel* ExplosivesPowerPanel() const { return explosivesPowerUpgradePanel; }
  UIHorizontalUpgradePanel* CollectorCapacityPanel() const { return collectorCapacityUpgradePanel; }
  UIHorizontalUpgradePanel* CollectorPowerPanel() const { return collectorPowerUpgradePanel; }

  void Initialize();
  void Open() override;
  void Close() override;
  void EnableScrolling(bool enable);
  void UpgradeSpeed();
  void UpgradeExplosivesCapacity();
  void UpgradeCollectorCapacity();
  void UpgradeExplosionPower();
  void UpgradeCollectorPower();
  void UpdatePanels(StatType statType);
  // Places the sheet for the window's shape and sizes it to its rows where there is room, leaving
  // the player on the pad in view: under the HUD in portrait, at the right in landscape.
  void FitSheet();

  void LateUpdate() override;

 private:
  // What one stat's panel shows and buys.
  struct StatView {
    UIHorizontalUpgradePanel* panel;
    const std::vector<GameConfigSO::UpgradeData>* table;
    int level;     // index into the table: the saved level, plus grade x gradeLevel for the powers
    int barValue;  // segments filled below the maximum
    int maxBar;    // segments filled at the maximum
    std::string_view description;
    int* price;
  };
  StatView ViewOf(StatType statType);
  void UpdatePanel(const StatView& view);
  void Buy(StatType statType);
  void RaiseLevel(StatType statType);
  void ReportUpgrade(StatType statType);
  void MoveCamera(bool focus);
  void ShowAffordable();
  glm::vec2 CanvasSize() const;
  UIHorizontalUpgradePanel* CreatePanel(int segments, std::string_view icon, void (UIUpgradesScreen::*buy)());

  UIHorizontalUpgradePanel* speedUpgradePanel = nullptr;
  UIHorizontalUpgradePanel* explosivesCapacityUpgradePanel = nullptr;
  UIHorizontalUpgradePanel* explosivesPowerUpgradePanel = nullptr;
  UIHorizontalUpgradePanel* collectorCapacityUpgradePanel = nullptr;
  UIHorizontalUpgradePanel* collectorPowerUpgradePanel = nullptr;
  int gradeLevel = 5;
  int speedPrice = 0;
  int explosiveCapacityPrice = 0;
  int collectorCapacityPrice = 0;
  int explosivePowerPrice = 0;
  int collectorPowerPrice = 0;
  int shownMoney = -1;  // the money the buttons were last greyed for
};

}  // namespace UISystem
