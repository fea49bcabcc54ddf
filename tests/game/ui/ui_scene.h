#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ui/game_ui_builder.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/platform/analytics.h"
#include "engine/platform/haptics.h"
#include "engine/render/screen.h"
#include "engine/setup/engine_setup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_camera.h"
#include "game/config/config_assets.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/data/zolvane.h"
#include "game/ui/game_ui.h"
#include "tests/game/data/data_folder_fixture.h"
#include "tests/game/data/design_events.h"

namespace ui_testing {

// The game's interface over an empty data folder, the way the game scene puts it together: the
// data manager, the interface, then a game core (with no levels) that initialises it.
class UiScene : public blastyard::testing::DataFolderTest {
 protected:
  UiScene() {
    engine.AddSystem(std::make_unique<engine::Analytics>(0.0f));
    systems = engine::SetUpEngine(engine);
    config = LoadConfigAssets(AssetsFolder());
  }

  // Builds and wakes the scene; `prepare` may change the configuration or the saved records first.
  GameUI& Start() {
    core = &BuildGameScene(engine);
    ui = GameUI::Instance();
    Frames(1);
    return *ui;
  }

  // The data manager, the interface and the game core in `into`, woken; returns the core.
  GameCore& BuildGameScene(engine::Engine& into) {
    engine::Scene& scene = into.scene();
    engine::GameObject& root = scene.CreateObject("GameScene");
    root.SetActive(false);
    engine::GameObject& data = scene.CreateObject("GameData", &root.transform());
    data.AddComponent<Zolvane>();
    data.AddComponent<GameData>();
    content::ui::RegisterGameUiBlueprints(into.blueprints());
    content::ui::BuildGameUI(scene, &root.transform());
    GameCore::Setup setup;
    setup.SpritesData = &config.SpritesData;
    setup.GameConfig = &config.GameConfig;
    setup.levelsData = &noLevels;
    GameCore& built = scene.CreateObject("GameCore", &root.transform()).AddComponent<GameCore>();
    built.Configure(setup);
    root.SetActive(true);
    return built;
  }

  GameData& data() { return *GameData::Instance(); }

  // The first component of a type under the interface's root, on active or inactive objects.
  template <class T>
  static T* FindInUi() {
    return FindBelow<T>(GameUI::Instance()->transform());
  }
  template <class T>
  static T* FindBelow(engine::Transform& at) {
    if (T* found = at.gameObject().GetComponent<T>()) return found;
    for (int i = 0; i < at.childCount(); ++i) {
      if (T* found = FindBelow<T>(*at.GetChild(i))) return found;
    }
    return nullptr;
  }

  // Lays the screen canvas out for a window of `pixels`, as a frame's drawing would.
  void LayOut(glm::ivec2 pixels) {
    engine.SetScreenSize(pixels);
    engine::UiCamera camera;
    camera.viewportSize = pixels;
    Frames(1);
    for (engine::Canvas* canvas : engine::Canvas::enabledCanvases(engine)) {
      if (canvas->isRootCanvas()) canvas->UpdateLayout(camera);
    }
  }

  int HapticCount(engine::HapticPattern pattern) const {
    int count = 0;
    for (engine::HapticPattern played : engine::Haptics::RecentPatterns()) count += played == pattern ? 1 : 0;
    return count;
  }

  engine::EngineSystems systems;
  ConfigAssets config;
  LevelsDataSO noLevels;
  GameUI* ui = nullptr;
  GameCore* core = nullptr;
};

}  // namespace ui_testing
