// A frame of the largest mission, headless on one core: steady play with every piece standing, the
// frame in which one explosion knocks the house apart, and the frames after it while the pieces
// tumble and the debris flies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/alloc_counter.h"
#include "bench/game/mission_world.h"
#include "game/core/game_core.h"
#include "game/world/level.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kBlastRadius = 12;

void SteadyFrame(benchmark::State& state) {
  bench::MissionWorld world;
  for (int i = 0; i < 120; ++i) world.engine().Step(kFrame);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    world.engine().Step(kFrame);
    allocations += scope.Count();
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
  state.counters["pieces"] = world.core().Level->totalPiecesCount;
}
BENCHMARK(SteadyFrame)->Unit(benchmark::kMillisecond);

// Each iteration builds the mission afresh (not timed), then times the explosion frame: the
// knock-off of every piece in reach and the frame that follows it. The 120 frames after are timed
// one by one; the slowest is reported.
void ExplosionFrame(benchmark::State& state) {
  double worstAfter = 0;
  double sumAfter = 0;
  int framesAfter = 0;
  int knocked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<bench::MissionWorld>();
    world->engine().Step(kFrame);
    state.ResumeTiming();
    knocked = world->Explode(kBlastRadius);
    world->engine().Step(kFrame);
    state.PauseTiming();
    for (int i = 0; i < 120; ++i) {
      const auto start = std::chrono::steady_clock::now();
      world->engine().Step(kFrame);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      worstAfter = std::max(worstAfter, ms);
      sumAfter += ms;
      ++framesAfter;
    }
    world.reset();
    state.ResumeTiming();
  }
  state.counters["knocked"] = knocked;
  state.counters["worst_after_ms"] = worstAfter;
  state.counters["mean_after_ms"] = sumAfter / std::max(1, framesAfter);
}
BENCHMARK(ExplosionFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
