// A busy moment of play: 300 pieces of debris arcing out of a blast and 40 money items flying to
// the player, every one starting its next flight the moment it lands.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_counter.h"
#include "content/items/pool_templates.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/setup/engine_setup.h"

namespace {

using ItemSystem::CollectableItem;
using ItemSystem::CollectableType;

constexpr int kDebris = 300;
constexpr int kMoney = 40;
constexpr float kFrame = 1.0f / 60.0f;

// Keeps the items flying: debris arcs between spots around the blast with its grow-in, money
// arcs to the walking player and jumps back to the sell point.
class Flights : public engine::Component {
 public:
  std::vector<CollectableItem*> debris;
  std::vector<CollectableItem*> money;
  engine::Transform* player = nullptr;
  // Debris and money together; the benchmark reads it to show that the items really keep flying.
  long landings = 0;

  // Needs both lists and the player set, since PayOut dereferences the player. Call it once: each
  // item then keeps itself going through its landing callback.
  void Begin() {
    for (CollectableItem* item : debris) ThrowDebris(*item);
    for (CollectableItem* item : money) PayOut(*item);
  }
  void Update() override {
    // A circle of radius 3 around the origin, starting at (0, 0, 3), so the money chases a moving
    // target.
    const float t = engine::Time::time();
    player->SetPosition({3 * std::sin(t), 0, 3 * std::cos(t)});
  }

 private:
  void ThrowDebris(CollectableItem& item) {
    const glm::vec2 spot = engine::Random::insideUnitCircle() * 6.0f;
    item.MoveToPosition({spot.x, 0, spot.y}, glm::vec3(0), 0.5f, engine::Random::Range(0.0f, 0.3f), true,
                        engine::Random::Range(0.5f, 1.0f), [this, &item] {
                          ++landings;
                          item.Initialize();
                          ThrowDebris(item);
                        });
  }
  void PayOut(CollectableItem& item) {
    item.transform().SetPosition({8, 0, 0});
    item.MoveToTargetVelocity(*player, glm::vec3(0, 1, 0), 1, engine::Random::Range(0.0f, 0.1f), 10, 1, [this, &item] {
      ++landings;
      PayOut(item);
    });
  }
};

void BM_FlyingDebrisAndMoney(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine engine;
  engine::SetUpEngine(engine);
  engine::Scene& scene = engine.scene();
  auto& pools = scene.CreateObject("PoolController").AddComponent<PoolSystem::PoolController>();
  content::items::ConfigurePoolController(pools);
  pools.Initialize();

  auto& flights = scene.CreateObject("Flights").AddComponent<Flights>();
  flights.player = &scene.CreateObject("Player").transform();
  const CollectableType kinds[] = {CollectableType::Stone, CollectableType::Wood, CollectableType::Metal};
  const auto take = [&](CollectableType type) {
    CollectableItem* item = pools.GetCollectable(type);
    item->transform().SetParent(nullptr);
    item->gameObject().SetActive(true);
    return item;
  };
  for (int i = 0; i < kDebris; ++i) flights.debris.push_back(take(kinds[i % 3]));
  for (int i = 0; i < kMoney; ++i) flights.money.push_back(take(CollectableType::Money));
  flights.Begin();
  for (int i = 0; i < 120; ++i) engine.Step(kFrame);  // every routine, tween and callback has been seen

  const long landingsBefore = flights.landings;
  bench::AllocationScope allocations;
  for (auto _ : state) engine.Step(kFrame);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocations_per_frame"] = benchmark::Counter(static_cast<double>(allocations.Count()) / frames);
  state.counters["landings_per_frame"] =
      benchmark::Counter(static_cast<double>(flights.landings - landingsBefore) / frames);
}
BENCHMARK(BM_FlyingDebrisAndMoney)->Unit(benchmark::kMillisecond);

}  // namespace
