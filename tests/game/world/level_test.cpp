#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/level_json.h"
#include "tests/game/core/mission_fixture.h"

namespace {

using blastyard::testing::DesignEvents;

using blastyard::testing::SmallLevel;

class LevelTest : public blastyard::testing::MissionTest {
 protected:
  // Dereferences the lookup without a check, so it suits just the levels that have a station.
  NextLevelObject& Station(const Level& level) { return *level.TryGetInteractionObject<NextLevelObject>(); }
  // Must run before BuildLevel, which starts the game that reads this record.
  void SaveState(const LevelJSON& state) {
    LevelData record;
    record.level = state;
    Write("LEVEL_DATA", ToJson(record));
  }
};

// 18 of 20 is 0.9 and must not start the outro, while 19 of 20, 0.95, must. The limit therefore
// lies above 0.9 and no higher than 0.95.
TEST_F(LevelTest, TwoWholePartsAndEighteenPiecesCountTwentyAndTheOutroComesWithTheNineteenth) {
  Level& level = BuildLevel(2, 18);
  EXPECT_EQ(level.totalPiecesCount, 20);
  ASSERT_NE(level.TryGetInteractionObject<NextLevelObject>(), nullptr);
  for (int i = 0; i < 18; ++i) level.RemovePiece();
  EXPECT_FLOAT_EQ(level.GetProgress(), 0.9f);
  EXPECT_EQ(level.outroShowed, 0);
  EXPECT_FALSE(Station(level).gameObject().activeSelf());
  level.RemovePiece();
  EXPECT_EQ(level.outroShowed, 1);
  EXPECT_TRUE(Station(level).gameObject().activeSelf());
}

// All 10 pieces are removed, so the level passes the outro limit before the last one. The outro
// must be marked as shown even though there is no station, otherwise later removals would log the
// error again.
TEST_F(LevelTest, WithoutANextMissionStationTheOutroLogsOnceAndNeverRetries) {
  content::LevelFile file = SmallLevel(0, 10);
  file.stations.clear();
  UseLevels({file});
  GameCore& core = StartCore();
  Frames(2);
  engine::Log::ClearHistory();
  for (int i = 0; i < 10; ++i) core.Level->RemovePiece();
  int errors = 0;
  // The whole text is compared, including the space at its end, so a change to the message makes
  // this count 0.
  for (const auto& line : engine::Log::History()) errors += line.text == "NextLevelObject = Null " ? 1 : 0;
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(core.Level->outroShowed, 1);
}

// In pieceStates 1 means destroyed, so shown is its opposite, piece by piece. The removed count is
// the number of ones plus absoluteDestroyed: {0, 1, 0} with a destroyed whole part gives 2.
struct RestoreCase {
  const char* name;
  std::vector<int> pieceStates;
  int absoluteDestroyed;
  int outro;
  int removed;
  std::vector<bool> shown;
  bool stationShown;
};

class LevelRestore : public LevelTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(LevelRestore, SavedStatesHideDestroyedPiecesCountThemAndRestoreTheOutro) {
  const RestoreCase& c = GetParam();
  LevelJSON state;
  state.id = "level_1";
  state.intro = 1;
  state.outro = c.outro;
  // The ids must be those of the parts in the built level, because saved states are matched to
  // parts by id.
  state.partial.push_back({"Wall", 0, c.pieceStates});
  state.absolute.push_back({"Shed 0", c.absoluteDestroyed, {}});
  SaveState(state);
  Level& level = BuildLevel(1, 3);
  EXPECT_EQ(level.removedPiecesCount, c.removed);
  const auto& pieces = level.partialDestructible[0]->destructiblePieces();
  ASSERT_EQ(pieces.size(), c.shown.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i]->gameObject().activeSelf(), c.shown[i]) << "piece " << i;
    EXPECT_EQ(pieces[i]->destroyed(), !c.shown[i]) << "piece " << i;
  }
  EXPECT_EQ(level.absoluteDestructible[0]->destroyed(), c.absoluteDestroyed == 1);
  EXPECT_EQ(level.absoluteDestructible[0]->gameObject().activeSelf(), c.absoluteDestroyed != 1);
  EXPECT_EQ(Station(level).gameObject().activeSelf(), c.stationShown);
  EXPECT_TRUE(DesignEvents().empty()) << "a resumed level counts no new start";
}

// The name of each case becomes the ending of its test name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRestore,
    ::testing::Values(RestoreCase{"FirstAndLastPiece", {1, 0, 1}, 0, 0, 2, {false, true, false}, false},
                      RestoreCase{"WholePartToo", {0, 1, 0}, 1, 0, 2, {true, false, true}, false},
                      // 4 of 4: the outro starts as soon as the restored level is set up.
                      RestoreCase{"AllGoneStartsTheOutro", {1, 1, 1}, 1, 0, 4, {false, false, false}, true},
                      // The outro was shown before: the station is back without a sequence.
                      RestoreCase{"OutroShown", {0, 0, 0}, 0, 1, 0, {true, true, true}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(LevelTest, AStateSavedForAnotherLayoutRestoresWhatFitsByPositionAndLogsOnce) {
  LevelJSON state;
  state.id = "level_1";
  state.partial.push_back({"Wall", 0, {1, 1, 0, 1, 1}});  // five states for three pieces
  state.partial.push_back({"Gone", 0, {1}});              // a part this level does not have
  SaveState(state);
  engine::Log::ClearHistory();
  Level& level = BuildLevel(0, 3);
  EXPECT_EQ(level.removedPiecesCount, 2);
  EXPECT_EQ(HiddenPieces(*level.partialDestructible[0]), 2);
  int warnings = 0;
  for (const auto& line : engine::Log::History())
    warnings += line.text.find("does not fit") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1);
}

// Pieces 1 and 4 of the wall and the second shed are destroyed, which gives the states {0, 1, 0,
// 0, 1} and a removed count of 3 after the relaunch. Destroyed parts come back hidden at once,
// without their fall being played again.
TEST_F(LevelTest, TheLevelIsSavedPieceByPieceAndRestoredAfterARelaunch) {
  Level& level = BuildLevel(2, 5);
  DestructiblePartial& wall = *level.partialDestructible[0];
  wall.destructiblePieces()[1]->Damage(10, wall.transform().position(), 400, 3);
  wall.destructiblePieces()[4]->Damage(10, wall.transform().position(), 400, 3);
  level.absoluteDestructible[1]->Damage(10, level.absoluteDestructible[1]->transform().position(), 400, 3);
  engine.SetApplicationFocus(false);
  const LevelJSON& saved = GameData::Instance()->LevelJson();
  ASSERT_EQ(saved.partial.size(), 1u);
  EXPECT_EQ(saved.partial[0].id, "Wall");
  EXPECT_EQ(saved.partial[0].pieceStates, (std::vector<int>{0, 1, 0, 0, 1}));
  ASSERT_EQ(saved.absolute.size(), 2u);
  EXPECT_EQ(saved.absolute[0].destroyed, 0);
  EXPECT_EQ(saved.absolute[1].destroyed, 1);

  scene().Destroy(*scene().Find("GameScene"));
  // The old scene gets a frame to go away before a new core starts, so that the two do not
  // overlap.
  Frames(1);
  GameCore& core = StartCore();
  Frames(2);
  EXPECT_EQ(core.Level->removedPiecesCount, 3);
  EXPECT_EQ(HiddenPieces(*core.Level->partialDestructible[0]), 2);
  EXPECT_FALSE(core.Level->absoluteDestructible[1]->gameObject().activeSelf());
}

}  // namespace

namespace {

class MissionChange : public blastyard::testing::MissionTest {};

// The first level counts 1 + 2 = 3 and the second 2 + 5 = 7, so the totals show which of them is
// loaded.
TEST_F(MissionChange, TheNextMissionStationLevelsUpAndReplacesTheLevelTakingTheDebrisBack) {
  UseLevels({SmallLevel(1, 2, "first"), SmallLevel(2, 5, "second")});
  GameCore& core = StartCore();
  Frames(2);
  Level* first = core.Level;
  first->absoluteDestructible[0]->Damage(10, first->absoluteDestructible[0]->transform().position(), 400, 3);
  // These calls raise the count without touching a wall piece, so the three debris items come from
  // the shed alone. With the shed they make 3 of 3, which starts the outro.
  first->RemovePiece();
  first->RemovePiece();
  Frames(60, 0.02f);
  ASSERT_EQ(first->outroShowed, 1);
  ASSERT_EQ(first->collectableItems.size(), 3u);
  // The reference is kept to see later whether the item outlived its level: it must still exist,
  // but inactive.
  const engine::Ref<ItemSystem::CollectableItem> debris = first->collectableItems[0];

  NextLevelObject& station = *first->TryGetInteractionObject<NextLevelObject>();
  ASSERT_TRUE(station.gameObject().activeSelf());
  // The station hides and the saved level number rises within the call, while the new level is
  // looked for after two more frames. From then on the old level's pointer is just compared, never
  // followed.
  station.NextLevelAction();
  EXPECT_FALSE(station.gameObject().activeSelf());
  EXPECT_EQ(GameData::Instance()->Level(), 2);
  EXPECT_EQ(GameData::Instance()->Location(), 2);
  Frames(2);
  ASSERT_NE(core.Level, nullptr);
  EXPECT_NE(core.Level, first);
  EXPECT_EQ(core.Level->gameObject().name(), "level_2.json");
  EXPECT_EQ(core.Level->totalPiecesCount, 7);
  EXPECT_EQ(core.Level->removedPiecesCount, 0);
  EXPECT_TRUE(core.isSaveDataLoaded);
  ASSERT_TRUE(debris);
  EXPECT_FALSE(debris->gameObject().activeSelf()) << "the debris of the mission before went back to its pool";
  EXPECT_EQ(scene().Find("level_1.json"), nullptr);
  EXPECT_EQ(DesignEvents().back(), "level_started_2_attempt_0");
}

}  // namespace
