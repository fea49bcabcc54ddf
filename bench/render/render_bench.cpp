// Frame time of the demo scene drawn by the real renderer at 540x960 (Mesa's software renderer
// under Xvfb on the test machines), with heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/demo/demo_scene.h"
#include "bench/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace {

void DemoFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  auto window = engine::Window::Open({.hidden = true});
  if (!window) {
    state.SkipWithError("no display with OpenGL 3.3 (run under xvfb-run)");
    return;
  }
  {
    engine::Engine engine;
    blastyard::demo::BuildDemoWorld(engine.scene(), {.fieldBoxes = static_cast<int>(state.range(0))});
    auto& renderer = engine.AddSystem(std::make_unique<engine::Renderer>(engine, *window));
    for (int i = 0; i < 30; ++i) {  // warm up: uploads, pools, lists
      engine.Step(1.0f / 60.0f);
      renderer.EndFrame();
    }
    glFinish();

    std::uint64_t allocations = 0;
    for (auto _ : state) {
      bench::AllocationScope scope;
      engine.Step(1.0f / 60.0f);
      renderer.EndFrame();
      glFinish();  // count the drawing itself, not just handing it over
      allocations += scope.Count();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
    state.counters["visible"] = renderer.stats().visibleMeshes;
    state.counters["casters"] = renderer.stats().shadowCasters;
    state.counters["drawCalls"] = renderer.stats().drawCalls;
  }
}
BENCHMARK(DemoFrame)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
