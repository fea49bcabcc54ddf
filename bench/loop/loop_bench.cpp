// The loop's hot spots, headless on one core: a suction frame of the collector over a yard of
// debris, a frame full of flying debris, money and effects, the sound pool at its limits, and the
// player bot's mission 1 as game seconds per wall second.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/startup/game_startup.h"
#include "bench/alloc_counter.h"
#include "content/effects/effect_blueprints.h"
#include "content/items/pool_templates.h"
#include "content/stations/station_blueprints.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/files.h"
#include "engine/setup/engine_setup.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/characters/base_controller.h"
#include "game/characters/base_data.h"
#include "game/characters/collector_area.h"
#include "game/characters/collector_controller.h"
#include "game/characters/stack_controller.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/effects/sfx_pool.h"
#include "game/effects/vfx_pool.h"
#include "game/items/collectable_item.h"
#include "game/pools/pool_controller.h"
#include "game/world/cleaner_object.h"

namespace {

using ItemSystem::CollectableItem;
using ItemSystem::CollectableType;

constexpr float kFrame = 1.0f / 60.0f;

std::filesystem::path FreshFolder(const char* name) {
  const auto folder = std::filesystem::temp_directory_path() /
                      (std::string("blastyard-bench-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

// A yard with the save records, the game's item templates and effects, a cleaner station and a
// character holding its collector.
class Yard {
 public:
  Yard() {
    engine::Log::SetEcho(false);
    engine::SetPersistentDataPath(FreshFolder("yard"));
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioSettings{.useDummyDriver = true}));
    content::stations::RegisterStationBlueprints(engine.blueprints());
    engine::Scene& scene = engine.scene();
    data = &scene.CreateObject("GameData").AddComponent<GameData>();
    scene.CreateObject("GameCore").AddComponent<GameCore>();
    pools = &scene.CreateObject("Pools").AddComponent<PoolSystem::PoolController>();
    content::items::ConfigurePoolController(*pools);
    pools->Initialize();
    content::effects::AddEffectServices(scene.CreateObject("Effects").transform());
    engine::GameObject& object = scene.CreateObject("Character");
    object.AddComponent<engine::CapsuleCollider>();
    character = &object.AddComponent<BaseController>();
    auto& stats = object.AddComponent<BaseData>();
    stats.stats = {5, 3, 4, 20, 4};
    character->data = &stats;
    character->stack = &object.AddComponent<StackController>();
    character->stack->holderParent = &scene.CreateObject("Holder", &object.transform()).transform();
    character->Initialize();
    cleaner = scene.Instantiate("CleanerObject", nullptr)->GetComponent<CleanerObject>();
    cleaner->transform().SetPosition({-20, 0, 0});
    character->SetCleaner(cleaner->collectorController);
    cleaner->GetCleaner(*character);
    engine.Step(kFrame);
  }

  CollectableItem& Lay(CollectableType type, glm::vec3 at, bool trigger) {
    CollectableItem* item = pools->GetCollectable(type);
    item->transform().SetPosition(at);
    item->gameObject().SetActive(true);
    item->InitializeNoAnimation();
    item->EnableCollider(true, trigger);
    return *item;
  }

  engine::Engine engine;
  GameData* data = nullptr;
  PoolSystem::PoolController* pools = nullptr;
  BaseController* character = nullptr;
  CleanerObject* cleaner = nullptr;
};

// 900 debris items on a 30 × 30 grid; the suction circle (radius 2) over the middle of them with
// the collector full, so every frame sees the same items.
void SuctionFrame(benchmark::State& state) {
  Yard yard;
  for (int x = 0; x < 30; ++x) {
    for (int z = 0; z < 30; ++z) yard.Lay(CollectableType::Stone, {x - 15.0f, 0.2f, z - 15.0f}, false);
  }
  yard.data->GetValue("Wood").Game(20);
  yard.engine.Step(kFrame);
  CollectorArea& area = *yard.character->collector->area;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    area.Query();
    allocations += scope.Count();
  }
  state.counters["allocs/query"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}
BENCHMARK(SuctionFrame)->Unit(benchmark::kMicrosecond);

// A frame with 300 debris items flying into the intake, 40 money items lying as triggers and 8
// effects playing; every frame keeps the numbers up (what lands is laid out again).
void BusyFrame(benchmark::State& state) {
  Yard yard;
  for (int i = 0; i < 40; ++i)
    yard.Lay(CollectableType::Money, {5.0f + 0.5f * (i % 8), 0.1f, 5.0f + 0.5f * (i / 8)}, true);
  std::vector<CollectableItem*> flying;
  auto launch = [&] {
    while (flying.size() < 300) {
      CollectableItem& item =
          yard.Lay(CollectableType::Wood, {-8.0f + 0.05f * static_cast<float>(flying.size()), 0.2f, 8}, false);
      item.CollectDirect(*yard.character, *yard.character->collector->hole);
      flying.push_back(&item);
    }
  };
  auto effects = [] {
    for (int i = 0; i < 8; ++i) VFXPool::PlayVFX(i % 2 ? VFXType::MoneyPop : VFXType::BuffYellow, {i * 1.0f, 0, 0});
  };
  launch();
  effects();
  for (int i = 0; i < 60; ++i) yard.engine.Step(kFrame);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    yard.data->GetValue("Wood").Game(0);
    std::erase_if(flying, [](CollectableItem* item) { return !item->gameObject().activeSelf(); });
    launch();
    if (state.iterations() % 30 == 0) effects();
    state.ResumeTiming();
    bench::AllocationScope scope;
    yard.engine.Step(kFrame);
    allocations += scope.Count();
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

// A frame in which the sound pool works at its limits: eight plays of one kind (the oldest is
// stopped each time) and throttled plays of three more kinds. With `pitched` the eight rise in pitch
// step by step, and the engine resamples each of them as it starts.
void SoundPoolFrame(benchmark::State& state) {
  const bool pitched = state.range(0) != 0;
  Yard yard;
  for (int i = 0; i < 60; ++i) yard.engine.Step(kFrame);
  const SFXType kind = pitched ? SFXType::Coin : SFXType::Click;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    for (int i = 0; i < 8; ++i) SFXPool::PlaySFX(kind);
    SFXPool::PlaySFXDelayed(SFXType::Pop, 0.05f);
    SFXPool::PlaySFXDelayed(SFXType::Whoosh, 0.08f);
    SFXPool::PlaySFXDelayed(SFXType::Upgrade, 0.1f);
    allocations += scope.Count();
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
  state.counters["players"] = SFXPool::Instance()->playerCount();
}
BENCHMARK(SoundPoolFrame)->ArgName("pitched")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The player bot plays the first missions of a fresh save, headless; reported as game seconds per
// wall second.
void AutoplayMission(benchmark::State& state) {
  const int missions = static_cast<int>(state.range(0));
  double gameSeconds = 0;
  double wallSeconds = 0;
  for (auto _ : state) {
    engine::Log::SetEcho(false);
    engine::SetPersistentDataPath(FreshFolder("autoplay"));
    engine::EngineSettings settings;
    settings.seed = 1;
    engine::Engine engine(settings);
    engine::SetUpEngine(engine, nullptr);
    auto session = StartGame(engine, {});
    auto& bot = engine.scene().CreateObject("Autoplay").AddComponent<AutoplayBot>();
    bot.missionsToPlay = missions;
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (!bot.finished() && frames < 60 * 600 * missions) {
      engine.Step(kFrame);
      ++frames;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += frames * kFrame;
  }
  state.counters["game s/wall s"] = gameSeconds / wallSeconds;
  state.counters["game s"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(AutoplayMission)->ArgName("missions")->Arg(1)->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(AutoplayMission)->ArgName("missions")->Arg(5)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
