// Writing and reading the level record of a half-demolished mission, the biggest of the three.
#include <benchmark/benchmark.h>

#include <string>

#include "game/data/level_data.h"
#include "game/data/record_json.h"

namespace {

// Builds a large, fixed level record, which the two benchmarks below turn into JSON and back,
// reporting throughput in bytes of JSON text.
LevelData HalfDemolished() {
  LevelData data;
  data.level.id = "level_12";
  data.level.intro = 1;
  for (int part = 0; part < 40; ++part) {
    // Whole parts alternate: even ones hold 24 zeros, odd ones 24 ones.
    data.level.partial.push_back(DestructibleJSON{"Partial" + std::to_string(part), 0, std::vector<int>(24, part % 2)});
    data.level.absolute.push_back(DestructibleJSON{"Absolute" + std::to_string(part), part % 2, {}});
  }
  for (int item = 0; item < 300; ++item) {
    // Kinds cycle through 2, 3 and 4, and the fractional positions give numbers of varied length
    // to print.
    data.level.items.push_back(ItemJSON{2 + item % 3, 0, item * 0.37f, 0.25f, -item * 0.11f, float(item % 360)});
  }
  for (int money = 0; money < 60; ++money) data.level.sellObject.items.push_back(ItemJSON{1, 5, 0, 0, 0, 0});
  return data;
}

void BM_WriteLevelRecord(benchmark::State& state) {
  const LevelData data = HalfDemolished();
  for (auto _ : state) benchmark::DoNotOptimize(ToJson(data));
  // Serialises once more outside the timed loop, just to learn the size.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ToJson(data).size()));
}
BENCHMARK(BM_WriteLevelRecord);

void BM_ReadLevelRecord(benchmark::State& state) {
  // Made once beforehand, so only parsing is timed.
  const std::string text = ToJson(HalfDemolished());
  for (auto _ : state) benchmark::DoNotOptimize(ParseRecord<LevelData>(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadLevelRecord);

}  // namespace
