// A frame of the largest mission of the real game, headless on one core: steady play with every
// piece standing, the frame in which one charge knocks the house apart, and the 120 frames after
// it while the pieces tumble and the debris flies. Frame times are the thread's CPU time, which a
// busy machine inflates less than the wall clock.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "bench/game/blast_timings.h"
#include "bench/game/mission_world.h"
#include "game/core/game_core.h"
#include "game/world/level.h"

namespace {

constexpr int kLargestMission = 5;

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
// charge going off and the frame that follows it. The frames after are timed one by one; each
// frame's figure is its median over the iterations.
void ExplosionFrame(benchmark::State& state) {
  bench::BlastTimings timings;
  int knocked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<bench::MissionWorld>(kLargestMission);
    world->Step();
    state.ResumeTiming();
    double blast = 0;
    knocked = bench::TimeBlastFrame(*world, blast);
    state.PauseTiming();
    bench::BlastTimings::FramesAfter after{};
    bench::BlastTimings::FramesAfter frameEnds{};
    bench::TimeFramesAfterBlast(*world, after, frameEnds);
    timings.Add(blast, after);
    world.reset();
    state.ResumeTiming();
  }
  state.counters["knocked"] = knocked;
  state.counters["blast_median_ms"] = timings.blastMedian();
  state.counters["worst_after_ms"] = timings.afterWorst();
  state.counters["mean_after_ms"] = timings.afterMean();
  state.counters["slowest_single_after_ms"] = timings.afterWorstOfAnyRun();
}
BENCHMARK(ExplosionFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
