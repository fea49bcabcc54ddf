// The game's interface in play: the whole HUD (money, mission caption, progress bar, gear,
// joystick) and 20 world widgets over the scene (fill dialogs, pop-ups, speech bubbles), with the
// money and the progress changing every frame. Measures the UI's part of a frame (the interface's
// own updates and tweens, laying out every canvas, collecting what to draw and building the vertex
// data) and counts heap allocations per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "bench/game_ui_scene.h"
#include "content/ui/game_ui_builder.h"
#include "content/ui/world_widget_blueprints.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/files.h"
#include "engine/setup/engine_setup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_content.h"
#include "engine/ui/canvas_order.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_mesh.h"
#include "game/config/config_assets.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/data/zolvane.h"
#include "game/ui/game_ui.h"
#include "game/ui/ui_level_progress.h"
#include "game/widgets/ui_dialogue.h"
#include "game/widgets/ui_interaction_dialog.h"
#include "game/widgets/ui_world_popup.h"

namespace {

struct PlayingInterface {
  PlayingInterface() {
    engine::Log::SetEcho(false);
    engine::SetPersistentDataPath(std::filesystem::temp_directory_path() / "blastyard-bench-ui-game");
    systems = engine::SetUpEngine(engine);
    game.Build(engine);
    game.root->SetActive(true);
    AddWorldWidgets();
    camera.viewportSize = {1080, 1920};
    engine.SetScreenSize(camera.viewportSize);
  }

  void AddWorldWidgets() {
    const content::ui::WorldWidgetBlueprints widgets = content::ui::RegisterWorldWidgetBlueprints(engine.blueprints());
    engine::Transform& world = game.ui->WorldCanvas()->transform();
    for (int i = 0; i < 20; ++i) {
      const engine::Blueprint* kind = i % 3 == 0   ? widgets.fillDialog
                                      : i % 3 == 1 ? widgets.popup
                                                   : widgets.characterDialog;
      engine::GameObject& widget = engine.scene().Instantiate(*kind, &world);
      widget.transform().SetPosition({static_cast<float>(i % 5) * 3 - 6, 2, static_cast<float>(i / 5) * 3});
      widget.SetActive(true);
      if (auto* popup = widget.GetComponent<UISystem::UIWorldPopup>())
        popup->SetText("+" + std::to_string(i), glm::vec4(1));
      if (auto* bubble = widget.GetComponent<UISystem::UIDialogue>()) bubble->SetText("Let's bring it down!");
    }
  }

  // One frame of play, and the UI's drawing work that follows it.
  void Frame(int frame) {
    game.core->ModifyMoney(1);
    game.ui->LevelProgress->SetProgress(static_cast<float>(frame % 100) / 100.0f);
    engine.Step(1.0f / 60);
    engine::LayOutRootCanvases(engine, camera, drawOrder);
    vertices = 0;
    for (engine::Canvas* canvas : drawOrder) {
      content.Collect(*canvas, canvas->isScreenSpace() ? nullptr : &camera);
      engine::BuildCanvasMesh(content, mesh, scratch);
      vertices += mesh.vertices.size();
    }
  }

  engine::Engine engine;
  engine::EngineSystems systems;
  GameUiScene game;
  engine::UiCamera camera;
  std::vector<engine::Canvas*> drawOrder;
  engine::CanvasContent content;
  engine::UiMesh mesh;
  std::vector<engine::UiLocalVertex> scratch;
  std::size_t vertices = 0;
};

void BM_HudAndWorldWidgetsFrame(benchmark::State& state) {
  PlayingInterface play;
  int frame = 0;
  for (; frame < 120; ++frame) play.Frame(frame);  // buffers sized, texts shaped, first pulses done
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const bench::AllocationScope scope;
    play.Frame(++frame);
    allocations += scope.Count();
    benchmark::DoNotOptimize(play.mesh.vertices.data());
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["canvases"] = static_cast<double>(play.drawOrder.size());
  state.counters["vertices"] = static_cast<double>(play.vertices);
}
BENCHMARK(BM_HudAndWorldWidgetsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
