/*
 * Holds the tunable numbers and switches of the game in a form that the JSON loader can fill.
 * Members hands each field to a visitor under its JSON name, so one list serves parsing without
 * separate code for each field. The nested row type follows the same pattern, which lets a table
 * be read as a list of rows.
 */
#pragma once

#include <vector>

// Upgrade tables and UI switches. Row i of an upgrade table describes upgrade level i + 1.
struct GameConfigSO {
  struct UpgradeData {
    float value = 0;  // bonus over the base stat at this level (replaces the previous level's)
    int price = 0;    // money to pay for this level

    // Self is deduced, so the same list works on a const row and on one being filled.
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
      visit("value", self.value);
      visit("price", self.price);
    }
  };

  std::vector<UpgradeData> UpgradeSpeedData;
  std::vector<UpgradeData> UpgradeExplosivesCapacityData;
  std::vector<UpgradeData> UpgradeCollectorCapacityData;
  std::vector<UpgradeData> UpgradeExplosivesPowerData;
  std::vector<UpgradeData> UpgradeCollectorPowerData;
  bool HideTriggers = false;
  bool TriggerNames = false;
  bool TriggerIcons = false;
  bool HideTriggerResourcePanels = false;
  bool HideTutorialArrow = false;
  // GameCore::Configuration only makes the joystick transparent for this; its object stays active.
  bool HideJoystick = false;
  bool HideMagnifierButton = false;
  bool HideAttackButton = false;
  bool HideResourcePanel = false;
  bool HideDayNightPanel = false;

  // A field added above must be visited here too, or the loader does not know it and refuses a
  // file that names it.
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("UpgradeSpeedData", self.UpgradeSpeedData);
    visit("UpgradeExplosivesCapacityData", self.UpgradeExplosivesCapacityData);
    visit("UpgradeCollectorCapacityData", self.UpgradeCollectorCapacityData);
    visit("UpgradeExplosivesPowerData", self.UpgradeExplosivesPowerData);
    visit("UpgradeCollectorPowerData", self.UpgradeCollectorPowerData);
    visit("HideTriggers", self.HideTriggers);
    visit("TriggerNames", self.TriggerNames);
    visit("TriggerIcons", self.TriggerIcons);
    visit("HideTriggerResourcePanels", self.HideTriggerResourcePanels);
    visit("HideTutorialArrow", self.HideTutorialArrow);
    visit("HideJoystick", self.HideJoystick);
    visit("HideMagnifierButton", self.HideMagnifierButton);
    visit("HideAttackButton", self.HideAttackButton);
    visit("HideResourcePanel", self.HideResourcePanel);
    visit("HideDayNightPanel", self.HideDayNightPanel);
  }
};
