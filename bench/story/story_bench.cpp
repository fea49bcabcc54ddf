// The tutorial's guidance in play: the quest panel with a quest whose progress is reported every
// frame, two arrow pointers (one following a walking player, one marking the target), the
// screen-edge tracker on the target and the masking hint with its tapping hand. The same
// interface and camera run once without them; the difference is the guidance's work per frame
// (its updates, tweens and the layout of what it moves). Counts heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "bench/alloc_counter.h"
#include "bench/game_ui_scene.h"
#include "content/story/arrow_pointer_builder.h"
#include "content/story/guide_ui_builder.h"
#include "content/ui/game_ui_builder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/setup/engine_setup.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/player_controller.h"
#include "game/config/config_assets.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/data/zolvane.h"
#include "game/tutorial/arrow_pointer.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/ui_quest_panel.h"
#include "game/tutorial/ui_tracker_pointer.h"
#include "game/tutorial/ui_tracker_screen.h"
#include "game/tutorial/ui_tutorial_hint.h"
#include "game/ui/game_ui.h"
#include "game/ui/ui_resource_bar.h"

namespace {

struct GuidedPlay {
  explicit GuidedPlay(bool guidance) {
    engine::Log::SetEcho(false);
    engine::SetPersistentDataPath(std::filesystem::temp_directory_path() / "blastyard-bench-story");
    systems = engine::SetUpEngine(engine);
    engine.SetScreenSize({540, 960});
    engine::Scene& scene = engine.scene();
    content::RegisterGuideBlueprints(engine.blueprints());
    game.Build(engine);
    tutorial = &scene.CreateObject("TutorialController", &game.root->transform()).AddComponent<TutorialController>();
    tutorial->Configure({.arrowPointerPrefab = engine.blueprints().Find(content::kArrowPointerName)});
    game.root->SetActive(true);

    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform().SetPosition({0, 21, -13});
    cameraObject.transform().LookAt({0, 1.5f, 12.5f});
    cameraObject.AddComponent<engine::Camera>();
    // The player stands in for the character: the guidance reads only its position.
    engine::GameObject& playerObject = scene.CreateObject("Player");
    playerObject.SetActive(false);
    game.core->Player = &playerObject.AddComponent<PlayerController>();
    player = &playerObject.transform();
    target = &scene.CreateObject("Station").transform();
    target->SetPosition({30, 0, 12});
    if (guidance) StartGuidance();
  }

  void StartGuidance() {
    // The quest and its guidance set up by hand (the steps wait for a level); the arrows are made
    // on first use.
    quest = tutorial->StartQuest("Collect garbage", 20, 0, 10, nullptr);
    tutorial->TryGetArrowPointers(*player, *target, 2.5f);
    UITrackerPointer* tracker = game.ui->TrackerScreen->TutorialTracker;
    tracker->SetTarget(target, glm::vec3(0, 1, 0));
    tracker->Enable(true);
    engine::RectTransform& button = engine::RequireRectTransform(game.ui->MoneyBar->gameObject());
    game.ui->TutorialHint->MaskOn(button, {500, 160});
    game.ui->TutorialHint->HandOn(button);
  }

  void Frame(int frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    player->SetPosition({std::sin(t) * 6, 0, std::cos(t) * 6});
    if (quest) quest->UpdateValue(7);
    engine.Step(1.0f / 60);
  }

  engine::Engine engine;
  engine::EngineSystems systems;
  GameUiScene game;
  TutorialController* tutorial = nullptr;
  std::shared_ptr<TutorialController::Quest> quest;
  engine::Transform* player = nullptr;
  engine::Transform* target = nullptr;
};

void Run(benchmark::State& state, bool guidance) {
  GuidedPlay play(guidance);
  int frame = 0;
  for (; frame < 120; ++frame) play.Frame(frame);  // entrances done, buffers sized
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const bench::AllocationScope scope;
    play.Frame(++frame);
    allocations += scope.Count();
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_FrameWithoutGuidance(benchmark::State& state) { Run(state, false); }
void BM_FrameWithQuestArrowsTrackerAndHint(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_FrameWithoutGuidance)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithQuestArrowsTrackerAndHint)->Unit(benchmark::kMicrosecond);

}  // namespace
