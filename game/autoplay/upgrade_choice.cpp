#include "game/autoplay/upgrade_choice.h"

#include <charconv>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/ui_horizontal_upgrade_panel.h"
#include "game/ui/ui_upgrades_screen.h"

int UpgradeChoice::PriceShown(const UISystem::UIHorizontalUpgradePanel& panel) {
  if (!panel.button || !panel.button->interactable() || !panel.buttonText) return -1;
  const std::string& text = panel.buttonText->text();
  if (text == "FREE") return 0;
  int price = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
  // The whole text must be a number that fits an int. "120" gives 120, while "max", "12k", "-5"
  // and a number too large for int all give -1.
  return error == std::errc{} && end == text.data() + text.size() && price >= 0 ? price : -1;
}

std::string_view UpgradeChoice::Name(StatType stat) { return ToString(stat); }

UpgradeChoice UpgradeChoice::Next(const UISystem::UIUpgradesScreen& screen, bool needsPower, int money) {
  const auto offer = [&](StatType stat, UISystem::UIHorizontalUpgradePanel* panel) {
    UpgradeChoice choice;
    const int price = panel ? PriceShown(*panel) : -1;
    if (price < 0 || price > money) return choice;
    choice.stat = stat;
    choice.price = price;
    choice.panel = panel;
    return choice;
  };
  if (needsPower) {
    // Saving up for it rather than spending on anything else.
    const UISystem::UIHorizontalUpgradePanel* power = screen.ExplosivesPowerPanel();
    // This returns even when the offer is empty. With power at 300 and 200 in hand nothing is
    // bought, though speed may cost 50. Only when power has no readable price does the choice fall
    // through to the cheapest stat.
    if (power && PriceShown(*power) >= 0) return offer(StatType::ExplosionPower, screen.ExplosivesPowerPanel());
  }
  UpgradeChoice best;
  for (const auto& [stat, panel] : {std::pair{StatType::ExplosionCapacity, screen.ExplosivesCapacityPanel()},
                                    std::pair{StatType::CollectorCapacity, screen.CollectorCapacityPanel()},
                                    std::pair{StatType::ExplosionPower, screen.ExplosivesPowerPanel()},
                                    std::pair{StatType::Speed, screen.SpeedPanel()}}) {
    const UpgradeChoice choice = offer(stat, panel);
    // Strictly cheaper, so equal prices go to the stat listed first.
    if (choice && (!best || choice.price < best.price)) best = choice;
  }
  return best;
}
