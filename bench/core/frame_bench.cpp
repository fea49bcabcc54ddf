// One engine frame with many components, routines or tweens, and the same tweens run through
// Tweeny for comparison. Each benchmark reports the heap allocations per frame after warm-up.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "bench/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/instance_cache.h"
#include "engine/core/log.h"
#include "engine/routine/routines.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

constexpr int kCount = 10000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;

struct Counter : Component {
  int updates = 0;
  void Update() override { ++updates; }
};

struct Ticker : Component {
  int ticks = 0;
  Routine Tick() {
    for (;;) {
      ++ticks;
      co_await WaitFrame{};
    }
  }
};

// Starts a few short-lived routines and tweens every frame, as effects and UI do in play.
struct Spawner : Component {
  int finished = 0;
  void Update() override {
    for (int i = 0; i < 100; ++i) {
      StartRoutine(*this, Blink());
      Tweens::Scale(transform(), 1.0f + static_cast<float>(i % 3) * 0.1f, 0.1f).OnComplete([this] { ++finished; });
    }
  }
  Routine Blink() {
    co_await WaitSeconds(0.1f);
    ++finished;
  }
};

void RunFrames(benchmark::State& state, Engine& engine) {
  for (int i = 0; i < kWarmUpFrames; ++i) engine.Step(kFrame);
  const bench::AllocationScope allocations;
  for (auto _ : state) engine.Step(kFrame);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}

void BM_FrameWith10kUpdates(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  for (int i = 0; i < kCount; ++i) engine.scene().CreateObject("Counter").AddComponent<Counter>();
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameWith10kUpdates)->Unit(benchmark::kMicrosecond);

void BM_FrameWith10kRoutines(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  for (int i = 0; i < kCount; ++i) {
    auto& ticker = engine.scene().CreateObject("Ticker").AddComponent<Ticker>();
    StartRoutine(ticker, ticker.Tick());
  }
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameWith10kRoutines)->Unit(benchmark::kMicrosecond);

void BM_FrameWith10kTweens(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  for (int i = 0; i < kCount; ++i) {
    Transform& transform = engine.scene().CreateObject("Tweened").transform();
    Tweens::Scale(transform, 2.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
  }
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameWith10kTweens)->Unit(benchmark::kMicrosecond);

// The same 10 000 tweens (out-quad scale from 1 to 2 over 1 s, back and forth) stepped by Tweeny,
// writing the same transforms; no engine frame around them.
void BM_Tweeny10kTweens(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  using ScaleTween = tweeny::tween<float, float, float>;
  std::vector<ScaleTween> tweens;
  std::vector<Transform*> transforms;
  tweens.reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    transforms.push_back(&engine.scene().CreateObject("Tweened").transform());
    tweens.push_back(
        tweeny::from(1.0f, 1.0f, 1.0f).to(2.0f, 2.0f, 2.0f).during(1000).via(tweeny::easing::quadraticOut));
  }
  auto stepAll = [&] {
    for (int i = 0; i < kCount; ++i) {
      ScaleTween& tween = tweens[static_cast<std::size_t>(i)];
      const auto& scale = tween.step(kFrame);  // progress: the tween lasts one second
      if (tween.progress() >= 1.0f) tween.backward();
      if (tween.progress() <= 0.0f) tween.forward();
      transforms[static_cast<std::size_t>(i)]->SetLocalScale({scale[0], scale[1], scale[2]});
    }
  };
  for (int i = 0; i < kWarmUpFrames; ++i) stepAll();
  const bench::AllocationScope allocations;
  for (auto _ : state) stepAll();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Tweeny10kTweens)->Unit(benchmark::kMicrosecond);

void BM_FrameStarting100RoutinesAnd100Tweens(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  engine.scene().CreateObject("Spawner").AddComponent<Spawner>();
  RunFrames(state, engine);
}
BENCHMARK(BM_FrameStarting100RoutinesAnd100Tweens)->Unit(benchmark::kMicrosecond);

// A game class's Instance asked for with nothing of its kind in a scene of 1000 objects, as a
// per-frame path does before the class's object exists.
class Absent : public engine::Component {
 public:
  static Absent* Instance() { return engine::FindCachedInstance(cache); }
  static inline engine::Ref<Absent> cache;
};

void BM_InstanceWithNothingToFind(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < 1000; ++i) engine.scene().CreateObject("Thing");
  for (auto _ : state) benchmark::DoNotOptimize(Absent::Instance());
}
BENCHMARK(BM_InstanceWithNothingToFind);

}  // namespace
