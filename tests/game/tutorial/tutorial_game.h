#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/startup/game_startup.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/analytics.h"
#include "engine/setup/engine_setup.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/player_controller.h"
#include "game/characters/stack_controller.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/tutorial/arrow_pointer.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/ui_quest.h"
#include "game/tutorial/ui_quest_panel.h"
#include "game/ui/game_ui.h"
#include "game/world/destructible_partial.h"
#include "game/world/level.h"
#include "tests/game/data/data_folder_fixture.h"

namespace tutorial_testing {

// The whole game on mission 1 (the real level file and interface), started on a data folder
// whose level record may hold a tutorial step. The mission is entered directly, without its
// intro, so the tutorial starts as soon as the level stands.
class TutorialGame : public blastyard::testing::DataFolderTest {
 public:
  using EngineTest::Frames;
  using EngineTest::scene;

  TutorialGame() {
    engine.AddSystem(std::make_unique<engine::Analytics>(0.0f));
    engine::SetUpEngine(engine);
  }

  // The record has to be written before StartGame so that the game can read it: a stored step of 4
  // becomes {"tutorial":4}. Without a step nothing is written. Loading gets at most 120 frames,
  // two seconds of game time.
  void Launch(std::optional<int> storedStep = std::nullopt) {
    if (storedStep) Write("LEVEL_DATA", "{\"tutorial\":" + std::to_string(*storedStep) + "}");
    session = StartGame(engine, {.level = 1});
    ASSERT_NE(session, nullptr);
    for (int i = 0; i < 120 && !Loaded(); ++i) Frames(1);
    ASSERT_TRUE(Loaded());
  }

  // Tests each pointer before using it, so it can be polled while the game is still starting or
  // changing missions.
  static bool Loaded() {
    const GameCore* core = GameCore::Instance();
    return core && core->Level && core->Player && !core->isLevelLoading;
  }

  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

  // These accessors dereference without a check; call them only once Loaded() holds.
  static GameCore& core() { return *GameCore::Instance(); }
  static PlayerController& player() { return *core().Player; }
  static ::Level& level() { return *core().Level; }
  static GameData& data() { return *GameData::Instance(); }
  static TutorialController& tutorial() { return *TutorialController::Instance(); }
  static UIQuestPanel& panel() { return *GameUI::Instance()->QuestPanel; }
  static UIQuest& bar() { return *panel().UIQuest(); }
  static std::string Description() { return bar().textDescription->text(); }
  static std::string BarText() { return bar().textBar->text(); }
  static int StoredStep() { return data().Tutorial(); }

  // Whether the quest bar shows the configuration's icon of that name.
  static bool ShowsIcon(const std::string& name) {
    // Compares the texture and the corner of the rectangle rather than sprite addresses, so two
    // sprite objects showing the same picture match. A bar without a sprite gives false.
    const engine::Sprite* shown = bar().icon->sprite();
    const engine::Sprite& wanted = engine::AssetRegistry::Current().GetSprite(name);
    return shown && shown->texture == wanted.texture && shown->rect.x == wanted.rect.x &&
           shown->rect.y == wanted.rect.y;
  }

  // Counts lines, not occurrences: a line holding the text twice adds one.
  static int LogLinesContaining(const std::string& text) {
    int count = 0;
    for (const engine::LogLine& line : engine::Log::History()) count += line.text.find(text) != std::string::npos;
    return count;
  }

  // Kept in the fixture so that the running game outlasts Launch.
  std::unique_ptr<GameSession> session;
};

}  // namespace tutorial_testing
