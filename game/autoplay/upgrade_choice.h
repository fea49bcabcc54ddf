#pragma once

#include <string_view>

#include "game/characters/stat_type.h"

namespace UISystem {
class UIHorizontalUpgradePanel;
class UIUpgradesScreen;
}  // namespace UISystem

// Which stat the bot buys next, read off the upgrades screen's panels as a person reads them: the
// price on each buy button ("FREE" is nothing, "max" or a switched-off button cannot be bought).
// Explosion power comes first while pieces stand out of a blast's reach; otherwise the cheapest
// of the stats that speed the loop up (explosives and collector capacity, explosion power, speed).
struct UpgradeChoice {
  StatType stat = StatType::None;
  int price = 0;
  UISystem::UIHorizontalUpgradePanel* panel = nullptr;

  explicit operator bool() const { return panel != nullptr; }

  static UpgradeChoice Next(const UISystem::UIUpgradesScreen& screen, bool needsPower, int money);
  // The price a panel's button shows, or -1 when it cannot be bought.
  static int PriceShown(const UISystem::UIHorizontalUpgradePanel& panel);
  static std::string_view Name(StatType stat);
};
