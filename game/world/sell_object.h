#pragma once

#include <vector>

#include "engine/routine/routines.h"
#include "game/world/interaction_object.h"

namespace ItemSystem {
class CollectableItem;
}

// The sell point: while the player stands still in it holding the collector, the load leaves one
// unit at a time (all of it in about half a second); each unit that arrives pays its sell value as
// that many money items laid out on the grid beside the station, for the player to pick up.
class SellObject : public InteractionObject {
 public:
  std::vector<InteractionTrigger*> moneyTriggers;

  const std::vector<ItemSystem::CollectableItem*>& MoneyItems() const { return moneyItems; }

  void Initialize() override;
  void InteractionEnter(BaseController& controller) override;
  void InteractionExit(BaseController& controller) override;
  void InteractionStay(BaseController& controller) override;
  bool UsedOnPad() const override { return true; }
  void Sell(BaseController& controller);
  void GetMoney(int amount);
  // Places a money item restored from the save, after those already lying here.
  void SetItem(ItemSystem::CollectableItem& item);

  float RemoveDelay() const { return removeDelay; }
  int TotalMoney() const { return totalMoney; }
  bool isProducingMoney() const { return moneyRunning; }

 private:
  int totalMoney = 0;
  bool moneyRunning = false;
  int nextPlacement = 0;  // where on the grid (and how many layers up) the next money item goes
  std::vector<ItemSystem::CollectableItem*> moneyItems;

  engine::Routine MoneyRoutine(int amount);
  // Money lying here leaves the list when it is picked up.
  void TrackMoney(ItemSystem::CollectableItem& item);
};
