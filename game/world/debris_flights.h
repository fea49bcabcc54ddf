#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>

#include "engine/core/object.h"
#include "game/pools/free_queue.h"

namespace engine {
struct TimeState;
}
namespace ItemSystem {
class CollectableItem;
}
class Level;

// Debris on its way from the rubble to the plot. A unit's items leave one after another, a turn
// apart: each grows out of the rubble as it arcs to its landing place, where it hops and puffs
// and becomes solid. An item waiting for its turn is already out of its pool, at the rubble and
// listed by the level, but stays inactive until the turn comes, so the wait costs nothing.
class DebrisFlights {
 public:
  static constexpr int kTurns = 3;
  static constexpr float kTurnSeconds = 0.15f;
  static constexpr float kFlightSeconds = 0.5f;

  // Sends the item (placed at the rubble) towards `around`, to land at `scale`, in `turn` (from 0,
  // at once, to kTurns - 1). The landing place on the plot is found when it leaves.
  void Send(ItemSystem::CollectableItem& item, glm::vec3 around, float scale, int turn, const Level& level,
            const engine::TimeState& clock);
  // Sends off the waiting items whose turn has come; run once a frame, before the routines.
  void SendDue(const Level& level, const engine::TimeState& clock);

 private:
  struct Waiting {
    engine::Ref<ItemSystem::CollectableItem> item;
    std::uint32_t use = 0;  // its pool returns when it was sent: a later count means it was taken back
    glm::vec3 around{0};
    float scale = 1;
    std::int64_t sentInFrame = 0;
    double leavesAt = 0;
  };

  static void Leave(ItemSystem::CollectableItem& item, glm::vec3 around, float scale, const Level& level);

  // One queue per later turn: all of a turn's waits are equally long, so each queue is in the
  // order its items leave.
  std::array<PoolSystem::FreeQueue<Waiting>, kTurns - 1> waiting_;
};
