// CPU cost of the UI: laying out a HUD, collecting what to draw and building the batched vertex
// data every frame, and routing a tap. Reports heap allocations.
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
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_mesh.h"

namespace {

std::filesystem::path Assets() {
  const char* assets = std::getenv("BLASTYARD_ASSETS");
  return assets ? assets : BLASTYARD_SOURCE_ASSETS;
}

// A HUD of `panels` rows laid out by a vertical group, each a panel with a label that fits its
// text, a filled bar and a button.
struct Hud {
  explicit Hud(int panels) {
    engine::Log::SetEcho(false);
    font = engine::Font::Load(Assets() / "fonts" / "DejaVuSans-Bold.ttf");
    engine::GameObject& root = engine.scene().CreateObject("Canvas");
    canvas = &root.AddComponent<engine::Canvas>();
    engine::GameObject& list = engine.scene().CreateObject("List", &root.transform());
    engine::RequireRectTransform(list).SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& group = list.AddComponent<engine::LayoutGroup>();
    group.spacing = 10;
    group.childForceExpandWidth = true;
    list.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    for (int i = 0; i < panels; ++i) {
      engine::GameObject& panel = engine.scene().CreateObject("Panel", &list.transform());
      engine::RequireRectTransform(panel);
      panel.AddComponent<engine::LayoutElement>().preferredHeight = 140;
      panel.AddComponent<engine::Image>().SetColor({0.1f, 0.1f, 0.2f, 0.8f});
      engine::GameObject& label = engine.scene().CreateObject("Label", &panel.transform());
      engine::RequireRectTransform(label).SetSizeDelta({600, 100});
      auto& text = label.AddComponent<engine::Text>();
      text.SetFont(font.get());
      text.SetText("speed +" + std::to_string(i));
      label.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::FitMode::PreferredSize;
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
    engine::LayOutRootCanvases(hud.engine, hud.camera, canvases);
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

// A tap on the HUD: the press frame and the release frame, each hit-testing the whole HUD.
void BM_TapRouting(benchmark::State& state) {
  Hud hud(static_cast<int>(state.range(0)));
  engine::UiEventSystem events(hud.camera);
  auto tap = [&](glm::vec2 at) {
    events.SetPointer({at, true, true, false});
    events.Process();
    events.SetPointer({at, false, false, true});
    events.Process();
  };
  tap({540, 1800});
  std::uint64_t allocations = 0;
  float x = 540;
  for (auto _ : state) {
    x = x > 900 ? 200 : x + 1;
    const bench::AllocationScope scope;
    tap({x, 1800});
    allocations += scope.Count();
  }
  state.counters["allocs_per_tap"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TapRouting)->Arg(10)->Arg(50);

}  // namespace
