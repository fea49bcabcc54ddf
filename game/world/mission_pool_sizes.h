#pragma once

#include "game/pools/pool_controller.h"

class BaseData;
class Level;
struct GameConfigSO;

namespace PoolSystem {

// Grows the pools, while a mission loads, to what it can have out at once: the debris of every
// unit its buildings hold, the money of two full collectors sold, and a stack of each grade of
// explosive as high as the upgrades can make it (`player` and `config` when known). Play then
// takes from the pools without growing them, as long as the money is picked up now and then.
// The tween pool grows likewise for the hops of all that debris landing.
void ReserveForMission(PoolController& pools, const Level& level, const BaseData* player, const GameConfigSO* config);

}  // namespace PoolSystem
