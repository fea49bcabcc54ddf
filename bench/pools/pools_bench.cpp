// Handing out and taking back pooled collectables, as debris spawning and collecting do all game long.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/game/pools/stand_in_kinds.h"

namespace {
using namespace pool_stand_ins;

// Fills a pool with one kind of collectable, then times cycles that take a whole batch and give it
// all back, counting allocations after the pool has grown.
void BM_TakeAndReturnCollectables(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine engine;
  PoolController& pools = engine.scene().CreateObject("Pools").AddComponent<PoolController>();
  const engine::Blueprint& wood = engine.blueprints().Register(
      "Wood", [](engine::GameObject& root) { root.AddComponent<CollectableItem>().type = CollectableType::Wood; });
  // The item table has to be filled before Initialize; it points to the registered blueprint.
  pools.collectableItemItemsData.Items = {{&wood, static_cast<int>(CollectableType::Wood)}};
  pools.Initialize();

  const int batch = static_cast<int>(state.range(0));
  std::vector<CollectableItem*> taken;
  // Reserved up front so that the vector's own growth does not show up in the count.
  taken.reserve(batch);
  auto cycle = [&] {
    // The whole batch is out at once, so the pool must supply that many distinct items.
    for (int i = 0; i < batch; ++i) taken.push_back(pools.GetCollectable(CollectableType::Wood));
    for (CollectableItem* item : taken) pools.ReturnCollectable(*item);
    taken.clear();
  };
  cycle();  // the pool grows to the batch size once
  bench::AllocationScope allocations;
  for (auto _ : state) cycle();
  state.counters["allocations_per_cycle"] =
      benchmark::Counter(static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations()));
  // One item is a take together with its return.
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_TakeAndReturnCollectables)->Arg(3)->Arg(30);

}  // namespace
