#include "game/world/mission_pool_sizes.h"

#include <algorithm>
#include <map>

#include "engine/tween/tween_manager.h"
#include "game/characters/base_data.h"
#include "game/config/game_config_so.h"
#include "game/world/destructible_absolute.h"
#include "game/world/destructible_partial.h"
#include "game/world/level.h"

namespace PoolSystem {

void ReserveForMission(PoolController& pools, const Level& level, const BaseData* player, const GameConfigSO* config) {
  using ItemSystem::CollectableType;
  std::map<CollectableType, int> debris;
  for (const DestructiblePartial* building : level.partialDestructible) {
    if (building) debris[building->Type()] += static_cast<int>(building->destructiblePieces().size());
  }
  for (const DestructibleAbsolute* building : level.absoluteDestructible) {
    if (building) ++debris[building->Type()];
  }
  int debrisItems = 0;
  for (const auto& [type, units] : debris) {
    if (type == CollectableType::None) continue;
    const int items = units * Destructible::kDebrisPerUnit;
    pools.ReserveCollectables(type, items);
    debrisItems += items;
  }
  // A blast of the whole house lands all of its debris within a third of a second, each item hopping.
  if (engine::TweenManager* tweens = engine::TweenManager::Current()) {
    tweens->Reserve(static_cast<std::size_t>(debrisItems * ItemSystem::BaseItem::kHopTweens));
  }

  if (!player) return;
  const auto highest = [config](std::vector<GameConfigSO::UpgradeData> GameConfigSO::*table) {
    float bonus = 0;
    if (config) {
      for (const GameConfigSO::UpgradeData& row : config->*table) bonus = std::max(bonus, row.value);
    }
    return static_cast<int>(bonus);
  };
  // Each unit sold is paid out as money items: a full collector's pay, and the last one's still lying there.
  const int collector = player->baseStats().collectorCapacity + highest(&GameConfigSO::UpgradeCollectorCapacityData);
  pools.ReserveCollectables(CollectableType::Money, 2 * collector);

  const int stack = player->baseStats().explosivesCapacity + highest(&GameConfigSO::UpgradeExplosivesCapacityData);
  using ItemSystem::ExplosiveType;
  for (const ExplosiveType type :
       {ExplosiveType::Level1, ExplosiveType::Level2, ExplosiveType::Level3, ExplosiveType::Level4}) {
    pools.ReserveExplosives(type, stack);
  }
}

}  // namespace PoolSystem
