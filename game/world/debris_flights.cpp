#include "game/world/debris_flights.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/routine/wait.h"
#include "game/items/collectable_item.h"
#include "game/world/level.h"

void DebrisFlights::Send(ItemSystem::CollectableItem& item, glm::vec3 around, float scale, int turn, const Level& level,
                         const engine::TimeState& clock) {
  if (turn <= 0) {
    Leave(item, around, scale, level);
    return;
  }
  const int later = std::min(turn, kTurns - 1) - 1;
  waiting_[static_cast<std::size_t>(later)].Enqueue({.item = &item,
                                                     .use = item.timesReturned(),
                                                     .around = around,
                                                     .scale = scale,
                                                     .sentInFrame = clock.frameCount,
                                                     .leavesAt = clock.time + kTurnSeconds * (later + 1)});
}

void DebrisFlights::SendDue(const Level& level, const engine::TimeState& clock) {
  for (PoolSystem::FreeQueue<Waiting>& queue : waiting_) {
    while (!queue.empty() &&
           engine::IsClockReached(queue.front().sentInFrame, queue.front().leavesAt, clock.frameCount, clock.time)) {
      const Waiting waiting = queue.Dequeue();
      ItemSystem::CollectableItem* item = waiting.item.Get();
      // An item its pool took back meanwhile (the mission ended) belongs to someone else now.
      if (item && item->timesReturned() == waiting.use) Leave(*item, waiting.around, waiting.scale, level);
    }
  }
}

// Rubble by a fence lands on the near side of it, where the player can get at it.
void DebrisFlights::Leave(ItemSystem::CollectableItem& item, glm::vec3 around, float scale, const Level& level) {
  item.gameObject().SetActive(true);
  item.MoveToPosition(level.OnPlot(around), glm::vec3(0), kFlightSeconds, 0, true, scale, [&item] {
    item.Initialize();
    item.EnableCollider(true, false);
  });
}
