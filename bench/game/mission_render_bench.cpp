// Each mission of the real game drawn by the renderer at 540x960 (Mesa's software renderer under
// Xvfb on the test machines): argument 1 is the mission; argument 2 is 0 for the house standing,
// 1 for the first seconds after a charge has blown it apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/game/mission_world.h"
#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace {

void MissionDrawn(benchmark::State& state) {
  engine::Log::SetEcho(false);
  auto window = engine::Window::Open({.size = {540, 960}, .hidden = true});
  if (!window) {
    state.SkipWithError("no display with OpenGL 3.3 (run under xvfb-run)");
    return;
  }
  {
    bench::MissionWorld world(static_cast<int>(state.range(0)), window.get());
    engine::Renderer& renderer = *world.systems().renderer;
    const bool blownApart = state.range(1) == 1;
    for (int i = 0; i < 30; ++i) world.Step();  // warm up: uploads, lists
    if (blownApart) world.Explode(bench::kHouseCharge);
    glFinish();
    world.engine().SetMeasuringFrameCosts(true);
    engine::FrameCosts costs;
    engine::Renderer::Stats drawn;
    int frames = 0;
    int measured = 0;
    for (auto _ : state) {
      world.Step();
      glFinish();
      const engine::FrameCosts& frame = world.engine().lastFrameCosts();
      costs.update += frame.update;
      costs.physics += frame.physics;
      costs.render += frame.render;
      const engine::Renderer::Stats& stats = renderer.stats();
      drawn.triangles += stats.triangles;
      drawn.verticesUploaded += stats.verticesUploaded;
      drawn.bytesUploaded += stats.bytesUploaded;
      ++measured;
      // After the blast, keep to the first two seconds of tumbling pieces and flying debris.
      if (blownApart && ++frames % 120 == 0) {
        state.PauseTiming();
        for (int i = 0; i < 10; ++i) world.Step();
        state.ResumeTiming();
      }
    }
    // Per frame: the last one's counts, the means of the rest (CPU ms of the game's thread; the
    // render submission includes the driver's vertex processing, which llvmpipe does there).
    const double n = std::max(measured, 1);
    state.counters["visible"] = renderer.stats().visibleMeshes;
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["shadowDrawCalls"] = renderer.stats().shadowDrawCalls;
    state.counters["triangles"] = static_cast<double>(drawn.triangles) / n;
    state.counters["vertsUp"] = static_cast<double>(drawn.verticesUploaded) / n;
    state.counters["bytesUp"] = static_cast<double>(drawn.bytesUploaded) / n;
    state.counters["updateMs"] = costs.update / n;
    state.counters["physicsMs"] = costs.physics / n;
    state.counters["renderMs"] = costs.render / n;
  }
}
BENCHMARK(MissionDrawn)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {0, 1}})
    ->ArgNames({"mission", "blown"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
