// A log line in steady play, once the history is full: formatted on the stack and written over
// the oldest line in place. Reports heap allocations per line (expected: 0).
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

void BM_LogLineWithAFullHistory(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Log::ClearHistory();
  engine::Engine engine;
  const auto decision = [](std::size_t i) {
    engine::Log::Info("Autoplay : Vacuum : debris on the ground at ({:.1f}, {:.1f}) (at {:.1f} s)", i * 0.1, -2.5,
                      i / 60.0);
  };
  for (std::size_t i = 0; i < engine::Log::HistoryCapacity(); ++i) decision(i);

  std::size_t lines = 0;
  const bench::AllocationScope allocations;
  for (auto _ : state) decision(lines++);
  state.counters["allocs_per_line"] = static_cast<double>(allocations.Count()) / static_cast<double>(lines);
  engine::Log::ClearHistory();
}
BENCHMARK(BM_LogLineWithAFullHistory);

}  // namespace
