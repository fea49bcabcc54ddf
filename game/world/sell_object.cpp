#include "game/world/sell_object.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/characters/base_controller.h"
#include "game/config/sprites_data_so.h"
#include "game/data/game_data.h"
#include "game/effects/sfx_pool.h"
#include "game/effects/vfx_pool.h"
#include "game/pools/pool_controller.h"
#include "game/world/interaction_trigger.h"

namespace {

using ItemSystem::CollectableItem;
using ItemSystem::CollectableType;

constexpr float kMoneyInterval = 0.05f;
constexpr float kLayerHeight = 0.15f;
// Money stacks no higher than the player reaches walking over it: a taller stack would keep its
// top out of reach for good.
constexpr float kMostStackHeight = 1.5f;

}  // namespace

void SellObject::Initialize() {
  InteractionObject::Initialize();
  removeDelay = 0.03f;
  SetLabel("Sell", &SpritesDataSO::Sell);
}

void SellObject::InteractionEnter(BaseController& controller) {
  if (Unlocked && controller.hasCleaner()) {
    const GameData* data = GameData::Instance();
    const int carried = data ? data->GetTotalValues() : 0;
    // Spreads the load over half a second: 10 carried units leave 0.05 s apart. Sell removes at
    // most one unit per call, so for large loads the rate of calls sets the pace.
    removeDelay = 0.5f / static_cast<float>(carried);  // nothing carried: no sale this visit
  }
  InteractionObject::InteractionEnter(controller);
}

void SellObject::InteractionExit(BaseController& controller) { InteractionObject::InteractionExit(controller); }

void SellObject::InteractionStay(BaseController& controller) {
  if (Unlocked && controller.canInteract() && controller.hasCleaner()) Sell(controller);
  InteractionObject::InteractionStay(controller);
}

void SellObject::Sell(BaseController& controller) {
  if (RemoveStepDue()) {
    const CollectableType type = controller.RemoveTopCollectable(1);
    if (type != CollectableType::None) {
      PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
      CollectableItem* unit = pools ? pools->GetCollectable(type) : nullptr;
      if (unit) {
        unit->transform().SetPosition(controller.Position() + glm::vec3(0, 1, 0));
        unit->gameObject().SetActive(true);
        unit->transform().SetLocalScale(glm::vec3(0));
        unit->MoveToTarget(VisualOrSelf(), {0, 1, 0}, 1.0f, [station = engine::Ref(this), unit] {
          if (station) station->GetMoney(unit->sellValue);
          SFXPool::PlaySFXDelayed(SFXType::Whoosh, 0.1f);
          unit->Return();
        });
      } else {
        engine::Log::Error("SellObject : Sell : no item for resource {}", ItemSystem::ToString(type));
      }
      UpdateHaptic();
    }
  }
}

void SellObject::GetMoney(int amount) {
  if (amount <= 0) return;  // a worthless unit pays nothing
  // One routine serves all payments: a second would overwrite totalMoney and lose what the first
  // still owes. With 3 left to pay, a unit worth 5 makes it 8.
  if (moneyRunning) {
    totalMoney += amount;
    return;
  }
  StartRoutine(*this, MoneyRoutine(amount));
}

engine::Routine SellObject::MoneyRoutine(int amount) {
  moneyRunning = true;
  totalMoney = amount;
  InteractionTrigger* grid = moneyTriggers.empty() ? nullptr : moneyTriggers.front();
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  while (totalMoney > 0) {
    CollectableItem* money = pools ? pools->GetCollectable(CollectableType::Money) : nullptr;
    if (money) {
      money->EnableCollider(false, false);
      money->transform().SetPosition(VisualOrSelf().position());
      money->gameObject().SetActive(true);
      // Each sale goes on where the money lying here ends, layer upon layer, so every item shows.
      if (moneyItems.empty()) nextPlacement = 0;
      const glm::vec3 position =
          grid ? grid->GetGridPosition(nextPlacement, kLayerHeight, kMostStackHeight) : transform().position();
      ++nextPlacement;
      TrackMoney(*money);
      money->MoveToPosition(position, glm::vec3(0), [money, position] {
        money->EnableCollider(true, true);
        VFXPool::PlayVFX(VFXType::MoneyPop, position);
        SFXPool::PlaySFXDelayed(SFXType::Pop, 0.05f);
      });
    }
    --totalMoney;
    co_await engine::WaitSeconds(kMoneyInterval);
  }
  moneyRunning = false;
}

void SellObject::SetItem(CollectableItem& item) {
  item.EnableCollider(true, true);
  InteractionTrigger* grid = moneyTriggers.empty() ? nullptr : moneyTriggers.front();
  if (moneyItems.empty()) nextPlacement = 0;
  item.transform().SetPosition(grid ? grid->GetGridPosition(nextPlacement++, kLayerHeight, kMostStackHeight)
                                    : transform().position());
  item.gameObject().SetActive(true);
  TrackMoney(item);
}

// The money is pooled and outlives the station when the mission changes: its handler holds the
// station weakly.
void SellObject::TrackMoney(CollectableItem& item) {
  item.OnCollect = [station = engine::Ref(this)](ItemSystem::BaseItem& collected) {
    if (station) std::erase(station->moneyItems, static_cast<CollectableItem*>(&collected));
  };
  moneyItems.push_back(&item);
}
