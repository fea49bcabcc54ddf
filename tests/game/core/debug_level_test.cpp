#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "game/data/game_data.h"
#include "game/world/destructible_partial.h"
#include "game/world/destructible_piece.h"
#include "game/world/level.h"
#include "tests/game/core/mission_fixture.h"

namespace {

using blastyard::testing::SmallLevel;

// Two levels of the same layout, so that a state saved for one would fit the other.
class DebugLevelTest : public blastyard::testing::MissionTest {
 protected:
  DebugLevelTest() { UseLevels({SmallLevel(1, 3), SmallLevel(1, 3)}); }

  // Knocks off a piece of the wall and ends the run with its focus-loss save.
  void KnockOffAndQuit(GameCore& core, int piece) {
    core.Level->partialDestructible[0]->destructiblePieces()[static_cast<std::size_t>(piece)]->SetState(1);
    engine.SetApplicationFocus(false);
    scene().Destroy(*scene().Find("GameScene"));
    Frames(1);
  }

  // Every save writes the three records under a new serial; what they hold is what counts here.
  static nlohmann::json WithoutSavePoint(const std::string& record) {
    nlohmann::json parsed = nlohmann::json::parse(record);
    parsed.erase("savePoint");
    return parsed;
  }
};

TEST_F(DebugLevelTest, AJumpToAnotherLevelBuildsItAfreshAndLeavesTheSavedStateAlone) {
  Write("USER_DATA", R"({"level":1,"location":1,"attempt":1})");
  Write("LEVEL_DATA", R"({"level":{"id":"level_1","intro":1,"partial":[{"id":"Wall","pieceStates":[1,0,0]}]}})");
  GameCore& played = StartCore();
  Frames(2);
  KnockOffAndQuit(played, 2);  // mission 1 played on: two pieces down
  const std::string saved = Read("LEVEL_DATA");
  ASSERT_NE(saved.find("[1,0,1]"), std::string::npos) << saved;

  GameCore& jumped = StartCore(2);
  Frames(2);
  EXPECT_EQ(jumped.Level->removedPiecesCount, 0) << "nothing of mission 1 is laid onto level 2";
  EXPECT_EQ(HiddenPieces(*jumped.Level->partialDestructible[0]), 0);
  KnockOffAndQuit(jumped, 1);
  EXPECT_EQ(WithoutSavePoint(Read("LEVEL_DATA")), WithoutSavePoint(saved))
      << "level 2's play is not saved as mission 1's";

  GameCore& resumed = StartCore(1);  // a jump to the saved location itself resumes it
  Frames(2);
  EXPECT_EQ(resumed.Level->removedPiecesCount, 2);
}

TEST_F(DebugLevelTest, PlayInAJumpedToLevelWritesNoSavePointsOfItsOwn) {
  Write("USER_DATA", R"({"level":1,"location":1,"attempt":1})");
  GameCore& jumped = StartCore(2);
  Frames(2);
  const std::string player = Read("PLAYER_DATA");
  const std::string level = Read("LEVEL_DATA");
  jumped.Level->partialDestructible[0]->destructiblePieces()[1]->SetState(1);
  Frames(240);  // four seconds: the level's state would have been saved once a second
  EXPECT_EQ(Read("PLAYER_DATA"), player) << "no save point for a level whose state is not saved";
  EXPECT_EQ(Read("LEVEL_DATA"), level);
}

}  // namespace
