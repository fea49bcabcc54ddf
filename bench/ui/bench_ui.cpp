// CPU cost of the UI: laying out a HUD, collecting what to draw and building the batched vertex
// data every frame (with and without a pool of hidden widgets beside it, with nothing or one
// label changing), the same with the mesh kept between frames as the renderer does, and routing
// a tap. Reports heap allocations and how many elements the layout
// placed per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
    group.SetSpacing(10);
    group.SetChildForceExpandWidth(true);
    list.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
    for (int i = 0; i < panels; ++i) {
      engine::GameObject& panel = engine.scene().CreateObject("Panel", &list.transform());
      engine::RequireRectTransform(panel);
      panel.AddComponent<engine::LayoutElement>().SetPreferredHeight(140);
      panel.AddComponent<engine::Image>().SetColor({0.1f, 0.1f, 0.2f, 0.8f});
      engine::GameObject& label = engine.scene().CreateObject("Label", &panel.transform());
      engine::RequireRectTransform(label).SetSizeDelta({600, 100});
      auto& text = label.AddComponent<engine::Text>();
      text.SetFont(font.get());
      text.SetText("speed +" + std::to_string(i));
      label.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(engine::FitMode::PreferredSize);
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
  // A pool's free widgets: inactive children of an active holder on the HUD canvas, each a
  // world-popup-like panel with an icon and a label.
  void AddHiddenPool(int widgets) {
    engine::GameObject& pool = engine.scene().CreateObject("Pool", &canvas->transform());
    engine::RequireRectTransform(pool);
    for (int i = 0; i < widgets; ++i) {
      engine::GameObject& popup = engine.scene().CreateObject("Popup", &pool.transform());
      engine::RequireRectTransform(popup).SetSizeDelta({300, 120});
      popup.AddComponent<engine::Image>();
      engine::GameObject& label = engine.scene().CreateObject("Label", &popup.transform());
      auto& text = label.AddComponent<engine::Text>();
      text.SetFont(font.get());
      text.SetText("+" + std::to_string(i));
      popup.SetActive(false);
    }
  }
  engine::Text& firstLabel() { return *engine.scene().Find("Label")->GetComponent<engine::Text>(); }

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

// The HUD alone as the renderer builds it: layout, collection and the kept mesh, whose elements
// are built again only when they changed (one label changing builds that label's vertices only).
// Arguments: panels, and whether one label's text changes every frame.
void BM_HudKeptMeshPerFrame(benchmark::State& state) {
  Hud hud(static_cast<int>(state.range(0)));
  const bool changing = state.range(1) != 0;
  engine::Text& label = hud.firstLabel();
  const std::string texts[2] = {"speed +0", "speed +1"};
  std::vector<engine::Canvas*> canvases;
  engine::CanvasContent content;
  engine::CanvasMesh mesh;
  std::vector<engine::UiLocalVertex> scratch;
  int frame = 0;
  std::int64_t builds = 0;
  std::int64_t builtElements = 0;
  auto step = [&] {
    if (changing) label.SetText(texts[++frame % 2]);
    engine::LayOutRootCanvases(hud.engine, hud.camera, canvases);
    content.Collect(*hud.canvas, nullptr);
    if (mesh.Update(content, scratch)) {
      ++builds;
      builtElements += mesh.builtElements();
    }
  };
  step();  // first frames size the buffers and shape both texts
  step();
  step();
  builds = 0;
  builtElements = 0;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const bench::AllocationScope scope;
    step();
    allocations += scope.Count();
    benchmark::DoNotOptimize(mesh.mesh().vertices.data());
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["builds_per_frame"] = static_cast<double>(builds) / iterations;
  state.counters["built_elements_per_frame"] = static_cast<double>(builtElements) / iterations;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
  state.counters["vertices"] = static_cast<double>(mesh.mesh().vertices.size());
}
BENCHMARK(BM_HudKeptMeshPerFrame)
    ->ArgNames({"panels", "changing"})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({50, 0})
    ->Args({50, 1});

// A frame of the 10-panel HUD: layout, collection and mesh. Arguments: hidden pooled widgets
// beside the HUD (0 or 2000), and whether one label's text changes every frame.
void BM_HudFrame(benchmark::State& state) {
  Hud hud(10);
  if (state.range(0) > 0) hud.AddHiddenPool(static_cast<int>(state.range(0)));
  const bool changing = state.range(1) != 0;
  engine::Text& label = hud.firstLabel();
  const std::string texts[2] = {"speed +0", "speed +1"};
  std::vector<engine::Canvas*> canvases;
  engine::CanvasContent content;
  engine::UiMesh mesh;
  std::vector<engine::UiLocalVertex> scratch;
  int frame = 0;
  std::int64_t laidOut = 0;
  auto step = [&] {
    if (changing) label.SetText(texts[++frame % 2]);
    engine::LayOutRootCanvases(hud.engine, hud.camera, canvases);
    laidOut += hud.canvas->laidOutLastPass();
    content.Collect(*hud.canvas, nullptr);
    engine::BuildCanvasMesh(content, mesh, scratch);
  };
  step();  // first frame lays everything out and sizes the buffers
  step();
  laidOut = 0;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const bench::AllocationScope scope;
    step();
    allocations += scope.Count();
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["laid_out_per_frame"] = static_cast<double>(laidOut) / iterations;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
  state.counters["vertices"] = static_cast<double>(mesh.vertices.size());
}
BENCHMARK(BM_HudFrame)->ArgNames({"hidden", "changing"})->Args({0, 0})->Args({2000, 0})->Args({0, 1})->Args({2000, 1});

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
