// A frame of the largest mission of the real game, headless on one core: steady play with every
// piece standing, the frame in which one charge knocks the house apart, and the 120 frames after
// it while the pieces tumble and the debris flies. Frame times are the thread's CPU time, which a
// busy machine inflates less than the wall clock.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>

#include "bench/alloc_counter.h"
#include "bench/game/mission_world.h"
#include "game/core/game_core.h"
#include "game/world/level.h"

namespace {

constexpr int kLargestMission = 5;
constexpr float kHouseCharge = 24;  // reaches 12 units from the house's point: the whole house
constexpr int kFramesAfter = 120;

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void SteadyFrame(benchmark::State& state) {
  bench::MissionWorld world(kLargestMission);
  for (int i = 0; i < 120; ++i) world.Step();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    world.Step();
    allocations += scope.Count();
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
  state.counters["pieces"] = world.core().Level->totalPiecesCount;
}
BENCHMARK(SteadyFrame)->Unit(benchmark::kMillisecond);

// Each iteration starts the mission afresh (not timed), then times the explosion frame: the
// charge going off and the frame that follows it. The frames after are timed one by one.
void ExplosionFrame(benchmark::State& state) {
  double worstAfter = 0;
  double sumAfter = 0;
  int framesAfter = 0;
  int knocked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<bench::MissionWorld>(kLargestMission);
    world->Step();
    state.ResumeTiming();
    knocked = world->Explode(kHouseCharge);
    world->Step();
    state.PauseTiming();
    for (int i = 0; i < kFramesAfter; ++i) {
      const double start = ThreadMilliseconds();
      world->Step();
      const double ms = ThreadMilliseconds() - start;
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
