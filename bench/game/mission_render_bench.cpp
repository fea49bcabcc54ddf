// The largest mission drawn by the real renderer at 540x960 (Mesa's software renderer under Xvfb
// on the test machines): every piece standing, then the first seconds after the house is blown apart.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.h"
#include "bench/game/mission_world.h"
#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace {

void MissionDrawn(benchmark::State& state) {
  engine::Log::SetEcho(false);
  auto window = engine::Window::Open({.hidden = true});
  if (!window) {
    state.SkipWithError("no display with OpenGL 3.3 (run under xvfb-run)");
    return;
  }
  {
    bench::MissionWorld world(window.get());
    engine::Renderer& renderer = *world.engine().GetSystem<engine::Renderer>();
    const bool blownApart = state.range(0) == 1;
    for (int i = 0; i < 30; ++i) {  // warm up: uploads, lists
      world.engine().Step(1.0f / 60.0f);
      renderer.EndFrame();
    }
    if (blownApart) world.Explode(12);
    glFinish();
    int frames = 0;
    for (auto _ : state) {
      world.engine().Step(1.0f / 60.0f);
      renderer.EndFrame();
      glFinish();
      // After the blast, keep to the first two seconds of tumbling pieces and flying debris.
      if (blownApart && ++frames % 120 == 0) {
        state.PauseTiming();
        for (int i = 0; i < 10; ++i) world.engine().Step(1.0f / 60.0f);
        state.ResumeTiming();
      }
    }
    state.counters["visible"] = renderer.stats().visibleMeshes;
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["shadowDrawCalls"] = renderer.stats().shadowDrawCalls;
  }
}
BENCHMARK(MissionDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
