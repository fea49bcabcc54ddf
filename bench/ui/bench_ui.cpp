// Per-frame CPU cost of the UI: laying out a HUD, collecting what to draw, building the
// batched vertex data, and routing a held pointer. Reports heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_content.h"
#include "engine/ui/canvas_order.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_mesh.h"

namespace {

std::filesystem::path Assets() {
  const char* assets = std::getenv("BLASTYARD_ASSETS");
  return assets ? assets : BLASTYARD_SOURCE_ASSETS;
}

// A HUD of `panels` rows, each a panel with an icon, a label, a filled bar and a button.
struct Hud {
  explicit Hud(int panels) {
    engine::Log::SetEcho(false);
    font = engine::Font::Load(Assets() / "fonts" / "DejaVuSans-Bold.ttf");
    engine::GameObject& root = engine.scene().CreateObject("Canvas");
    canvas = &root.AddComponent<engine::Canvas>();
    for (int i = 0; i < panels; ++i) {
      engine::GameObject& panel = engine.scene().CreateObject("Panel", &root.transform());
      engine::RequireRectTransform(panel).SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, -150.0f * static_cast<float>(i)},
                                                    {-40, 140});
      panel.AddComponent<engine::Image>().SetColor({0.1f, 0.1f, 0.2f, 0.8f});
      engine::GameObject& label = engine.scene().CreateObject("Label", &panel.transform());
      engine::RequireRectTransform(label).SetSizeDelta({600, 100});
      auto& text = label.AddComponent<engine::Text>();
      text.SetFont(font.get());
      text.SetText("speed +" + std::to_string(i));
      engine::GameObject& bar = engine.scene().CreateObject("Bar", &panel.transform());
      engine::RequireRectTransform(bar).SetSizeDelta({500, 30});
      auto& fill = bar.AddComponent<engine::Image>();
      fill.SetType(engine::ImageType::Filled);
      fill.SetFillMethod(i % 2 ? engine::FillMethod::Radial360 : engine::FillMethod::Horizontal);
      fill.SetFillAmount(0.5f);
      engine::GameObject& button = engine.scene().CreateObject("Button", &panel.transform());
      engine::RequireRectTransform(button).SetSizeDelta({200, 100});
      button.AddComponent<engine::Image>();
      button.AddComponent<engine::Button>();
    }
  }
  engine::Engine engine;
  std::unique_ptr<engine::Font> font;
  engine::Canvas* canvas;
  engine::UiCamera camera;
};

void BM_HudMeshPerFrame(benchmark::State& state) {
  Hud hud(static_cast<int>(state.range(0)));
  std::vector<engine::Canvas*> canvases;
  engine::CanvasContent content;
  engine::UiMesh mesh;
  std::vector<engine::UiLocalVertex> scratch;
  auto frame = [&] {
    engine::LayOutRootCanvases(hud.camera, canvases);
    content.Collect(*hud.canvas, nullptr);
    engine::BuildCanvasMesh(content, mesh, scratch);
  };
  frame();  // first frame sizes the buffers and shapes the texts
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const bench::AllocationScope scope;
    frame();
    allocations += scope.Count();
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
  state.counters["vertices"] = static_cast<double>(mesh.vertices.size());
  state.counters["batches"] = static_cast<double>(mesh.batches.size());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HudMeshPerFrame)->Arg(10)->Arg(50);

void BM_PointerRoutingPerFrame(benchmark::State& state) {
  Hud hud(static_cast<int>(state.range(0)));
  engine::UiEventSystem events(hud.camera);
  events.SetPointer({{540, 1800}, true, true, false});
  events.Process();
  std::uint64_t allocations = 0;
  float x = 540;
  for (auto _ : state) {
    x = x > 900 ? 200 : x + 1;
    const bench::AllocationScope scope;
    events.SetPointer({{x, 1800}, false, true, false});
    events.Process();
    allocations += scope.Count();
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PointerRoutingPerFrame)->Arg(10)->Arg(50);

}  // namespace
