// The nine steps in the real game: each starts on its condition, shows its quest with its text,
// icon and arrows, completes as the step table says and stores the next step; the reward is paid
// once; a relaunch resumes at the stored step; a mission change or a missing station never hangs it.
#include <algorithm>
#include <filesystem>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "game/characters/base_data.h"
#include "game/config/config_assets.h"
#include "game/config/sprites_data_so.h"
#include "game/data/unix_clock.h"
#include "game/data/value_container.h"
#include "game/items/explosive_item.h"
#include "game/tutorial/ui_quest_reward.h"
#include "game/tutorial/ui_tutorial_hint.h"
#include "game/ui/ui_upgrades_screen.h"
#include "game/world/cleaner_object.h"
#include "game/world/detonator_object.h"
#include "game/world/explosives_object.h"
#include "game/world/interaction_trigger.h"
#include "game/world/next_level_object.h"
#include "game/world/sell_object.h"
#include "game/world/upgrades_object.h"
#include "tests/game/data/design_events.h"
#include "tests/game/tutorial/tutorial_game.h"

namespace {

using tutorial_testing::TutorialGame;

// Plays the tutorial's steps in the running game and checks what the player sees and what is
// stored after each. Small helpers set the state a step watches, such as explosives held,
// resources collected or pieces removed, in place of walking and working. A table describes each
// step and one parameterised test runs every row through the same course: launch, meet the
// condition, check the quest, finish it. Single tests then cover the reward, reports, odd stored
// values, a mission change, a missing station and selling.
template <class Station>
engine::Transform* PadOf() {
  // Gives null while no level is loaded and when the station or its trigger is absent, so waiting
  // loops can call it at any time.
  Station* station = TutorialGame::Loaded() ? GameCore::Instance()->Level->TryGetInteractionObject<Station>() : nullptr;
  return station && station->trigger ? &station->trigger->transform() : nullptr;
}

// Needs a level with at least one destructible building, since front() on an empty list is
// undefined.
engine::Transform* FirstBuilding() { return &GameCore::Instance()->Level->partialDestructible.front()->transform(); }

// Writes only the count; no explosive objects are put on the stack.
void HoldExplosives(int count) { GameCore::Instance()->Player->Stack()->ExplosivesCount = count; }

void PlantOne(engine::Scene& scene) {
  auto& charge = scene.CreateObject("Charge").AddComponent<ItemSystem::ExplosiveItem>();
  // The player gets just a pointer; the charge itself belongs to the scene it was created in.
  GameCore::Instance()->Player->plantedExplosives.push_back(&charge);
}

void TakeCollector() {
  PlayerController& player = *GameCore::Instance()->Player;
  // Hands the collector over without a walk to its station. The level must have that station, as
  // the result is used unchecked.
  player.SetCleaner(GameCore::Instance()->Level->TryGetInteractionObject<CleanerObject>()->Collector());
}

int Capacity() { return GameCore::Instance()->Player->Data()->stats.collectorCapacity; }
// Sets the amount instead of adding to it, so 0 empties the collector again. One resource is
// enough to fill the whole capacity.
void FillCollector(int amount) { GameData::Instance()->GetValue("Stone").SetGame(amount); }

void RemovePieces(float share) {
  ::Level& level = *GameCore::Instance()->Level;
  // Rounds up so the share is reached for certain: 0.95 of 130 pieces is 123.5, so 124 are
  // removed. The count is written directly, so UpdateProgress has to follow.
  level.removedPiecesCount = static_cast<int>(std::ceil(share * static_cast<float>(level.totalPiecesCount)));
  level.UpdateProgress();
}

// One row of the step table. launchedAt is the stored step the game starts from and step the one
// whose quest is checked; they differ for SellGarbage, which launches at 4 and reaches 5 by
// finishing the collecting step on the way.
struct StepCase {
  const char* name;
  int launchedAt;
  int step;
  std::function<void(TutorialGame&)> start;  // meets the start condition; none when it holds already
  const char* description;
  const char* icon;
  // A function, not a number, because the table is built before any game runs, while the
  // collector's capacity can be read only from a loaded player. The same holds for arrowsTo.
  std::function<int()> attribute;
  std::function<engine::Transform*()> arrowsTo;  // none: the quest shows no arrows
  std::function<void(TutorialGame&)> finish;
};

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class TutorialStep : public TutorialGame, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TutorialStep, StartsOnItsConditionShowsItsQuestAndStoresTheNextStepWhenDone) {
  const StepCase& c = GetParam();
  Launch(c.launchedAt);
  if (c.start) {
    // Longer than the delay of about a second before a quest appears, so an absent quest means the
    // condition is holding it back.
    Seconds(1.5f);
    EXPECT_EQ(tutorial().ActiveQuest(), nullptr) << "no quest before the start condition";
    c.start(*this);
  }
  Seconds(2.5f);  // the step delay; the selling step first finishes the collecting one
  ASSERT_NE(tutorial().ActiveQuest(), nullptr);
  EXPECT_TRUE(panel().IsQuestActive());
  EXPECT_EQ(Description(), c.description);
  EXPECT_TRUE(ShowsIcon(c.icon)) << c.icon;
  EXPECT_EQ(tutorial().ActiveQuest()->attribute, c.attribute());
  EXPECT_EQ(tutorial().ActiveQuest()->reward, 10);
  if (c.arrowsTo) {
    ASSERT_NE(tutorial().ObjectArrow(), nullptr);
    ASSERT_NE(tutorial().PlayerArrow(), nullptr);
    EXPECT_EQ(tutorial().ObjectArrow()->target(), c.arrowsTo());
    EXPECT_EQ(tutorial().PlayerArrow()->target(), c.arrowsTo());
    // The two arrows share a target but not a place: one hangs from the player, the other hovers
    // 2.5 units above the target.
    EXPECT_EQ(tutorial().PlayerArrow()->parent(), &player().transform());
    EXPECT_NEAR(tutorial().ObjectArrow()->transform().position().y, c.arrowsTo()->position().y + 2.5f, 1e-3f);
  } else {
    EXPECT_EQ(tutorial().ObjectArrow(), nullptr);
    EXPECT_EQ(tutorial().usedPointers(), 0u);
  }
  EXPECT_EQ(StoredStep(), c.step) << "the counter moves only when a step is done";
  c.finish(*this);
  Frames(2);
  EXPECT_EQ(StoredStep(), c.step + 1);
  EXPECT_EQ(tutorial().ActiveQuest(), nullptr);
  EXPECT_EQ(tutorial().usedPointers(), 0u) << "both arrows are back";
  // Expected even of steps that show no arrows, so both pointers must be waiting in the pool from
  // the start.
  EXPECT_EQ(tutorial().idlePointers(), 2u);
}

const StepCase kSteps[] = {
    {"GetExplosives", 0, 0, nullptr, "Get explosives", "explosive", [] { return 1; }, PadOf<ExplosivesObject>,
     [](TutorialGame&) { HoldExplosives(1); }},
    {"PlaceExplosives", 1, 1, [](TutorialGame&) { HoldExplosives(3); }, "Place explosives", "explosive",
     [] { return 3; }, FirstBuilding,
     [](TutorialGame& game) {
       HoldExplosives(2);
       game.Seconds(0.1f);
       EXPECT_EQ(game.BarText(), "1/3");
       EXPECT_EQ(game.StoredStep(), 1);
       HoldExplosives(0);
     }},
    {"UseDetonator", 2, 2, [](TutorialGame& game) { PlantOne(game.scene()); }, "Use detonator", "detonator",
     [] { return 1; }, PadOf<DetonatorObject>, [](TutorialGame&) { GameCore::Instance()->Player->StartExplosion(); }},
    {"UseCollector", 3, 3, [](TutorialGame& game) { PlantOne(game.scene()); }, "Get cleaner", "cleaner",
     [] { return 1; }, PadOf<CleanerObject>, [](TutorialGame&) { TakeCollector(); }},
    {"CollectGarbage", 4, 4, [](TutorialGame&) { TakeCollector(); }, "Collect garbage", "cleaner", Capacity, nullptr,
     [](TutorialGame& game) {
       FillCollector(2);
       game.Seconds(0.1f);
       EXPECT_EQ(game.BarText(), "2/" + std::to_string(Capacity()));
       FillCollector(Capacity());
     }},
    {"SellGarbage", 4, 5,
     [](TutorialGame&) {
       TakeCollector();
       FillCollector(Capacity());
     },
     "Sell garbage", "money", [] { return 1; }, PadOf<SellObject>, [](TutorialGame&) { FillCollector(0); }},
    {"Upgrade", 6, 6, [](TutorialGame&) { GameCore::Instance()->ModifyMoney(20); }, "Upgrade", "upgrade_speed",
     [] { return 1; }, PadOf<UpgradesObject>,
     [](TutorialGame& game) {
       GameUI::Instance()->UpgradesScreen->Open();
       game.Seconds(0.1f);
       UITutorialHint& hint = *GameUI::Instance()->TutorialHint;
       EXPECT_TRUE(hint.gameObject().activeSelf()) << "the hint frames the speed row";
       EXPECT_TRUE(hint.hintMask->gameObject().activeSelf());
       EXPECT_TRUE(hint.hintHand->gameObject().activeSelf());
       GameData::Instance()->SetMoveSpeedLevel(1);
       game.Frames(1);
       EXPECT_FALSE(hint.gameObject().activeSelf());
     }},
    {"DestroyBuilding", 7, 7, nullptr, "Destroy building", "house", [] { return 100; }, nullptr,
     [](TutorialGame& game) {
       EXPECT_FALSE(game.bar().textBar->gameObject().activeSelf()) << "the building's quest hides its numbers";
       RemovePieces(0.94f);
       game.Frames(1);
       EXPECT_EQ(game.tutorial().ActiveQuest()->value, 94);
       EXPECT_EQ(game.StoredStep(), 7);
       RemovePieces(0.95f);
     }},
    {"NextLevel", 8, 8,
     [](TutorialGame& game) {
       RemovePieces(0.95f);
       // The outro brings the car and then puts the station on the plot: no quest points at it before.
       const auto* next = game.level().TryGetInteractionObject<NextLevelObject>();
       for (int frame = 0; frame < 60 * 15 && !next->gameObject().activeInHierarchy(); ++frame) {
         game.Frames(1);
         ASSERT_EQ(game.tutorial().ActiveQuest(), nullptr) << "a quest while the station is not there yet";
       }
       ASSERT_TRUE(next->gameObject().activeInHierarchy());
     },
     "MOVE TO NEXT MISSION", "house", [] { return 1; }, PadOf<NextLevelObject>,
     [](TutorialGame& game) {
       auto* next = game.level().TryGetInteractionObject<NextLevelObject>();
       next->Unlocked = true;
       next->InteractionEnter(game.player());
     }},
};

// GoogleTest accepts only letters, digits and underscores in these names, so each row's name must
// keep to them and be unique.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialStep, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

class Tutorial : public TutorialGame {
 protected:
  static UIQuestReward* FindBadge() { return panel().RewardPanelRect()->gameObject().GetComponent<UIQuestReward>(); }
};

TEST_F(Tutorial, AFreshGameLeadsToTheExplosivesAndPaysTheRewardOnceWhenTheBadgeHasOpened) {
  Launch();
  EXPECT_EQ(LogLinesContaining("GetExplosives"), 1);
  // Checks at 0.9 s and 1.1 s enclose the one-second delay before the first quest.
  Seconds(0.9f);
  EXPECT_EQ(tutorial().ActiveQuest(), nullptr) << "a second after the intro";
  Seconds(0.2f);
  ASSERT_NE(tutorial().ActiveQuest(), nullptr);
  EXPECT_EQ(BarText(), "0/1");
  const int money = data().Money();
  // Also meets the condition of the placing step, which is why that quest appears at the end
  // without further action.
  HoldExplosives(1);
  Frames(1);
  UIQuestReward& badge = *FindBadge();
  EXPECT_TRUE(panel().IsRewardActive());
  EXPECT_EQ(badge.rewardAmount->text(), "10");
  // Finishing the step opens the badge but must not pay yet; the money comes as the badge finishes
  // opening.
  EXPECT_EQ(data().Money(), money);
  Seconds(0.45f);
  EXPECT_EQ(data().Money(), money + 10) << "paid once the badge has opened";
  badge.Collect();  // a tap while it shows closes it without paying again
  Seconds(0.65f);
  EXPECT_EQ(data().Money(), money + 10);
  EXPECT_FALSE(panel().IsRewardActive());
  EXPECT_FALSE(panel().IsQuestActive());
  Seconds(0.3f);  // the close delay and the next step's second
  ASSERT_NE(tutorial().ActiveQuest(), nullptr);
  EXPECT_EQ(Description(), "Place explosives");
}

TEST_F(Tutorial, StepsAreReportedWithTheCounterAfterItsIncrementAndWholeSecondsBetween) {
  std::int64_t now = 1'000'000;
  // The clock reads this local variable by reference, so the source has to be reset before the
  // test returns.
  UnixClock::SetSource([&now] { return now; });
  Launch();
  Seconds(1.1f);
  // Moves the clock without running frames. The 12 seconds appear at the end of the event name,
  // after the counter already raised to 1.
  now += 12;
  HoldExplosives(1);
  Seconds(0.3f);  // reported when the next step starts, after the close delay
  UnixClock::SetSource(nullptr);
  const std::vector<std::string> events = blastyard::testing::DesignEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "tutorial_1_completed_12"), events.end())
      << ::testing::PrintToString(events) << StoredStep();
  const std::string log = engine::ReadFile(engine::Analytics::LogFile()).value_or("");
  // The start records carry the step's own number, 0 and then 1, unlike the completion event.
  EXPECT_NE(log.find(R"({"kind":"tutorial_step_started","step":0})"), std::string::npos);
  EXPECT_NE(log.find(R"({"kind":"tutorial_step_started","step":1})"), std::string::npos);
}

class StoredStep : public TutorialGame, public ::testing::WithParamInterface<int> {};

TEST_P(StoredStep, WithoutARoutineShowsNoQuestKeepsTheValueAndLogsOnlyOutsideTheTable) {
  const int stored = GetParam();
  Launch(stored);
  Seconds(2);
  EXPECT_EQ(tutorial().ActiveQuest(), nullptr);
  // The qualified name is needed because the fixture class is itself called StoredStep and hides
  // the function.
  EXPECT_EQ(TutorialGame::StoredStep(), stored);
  // 9 and 14 are accepted silently, while 20 and -3 must each log exactly one line.
  EXPECT_EQ(LogLinesContaining("is not a step"), stored < 0 || stored > 14 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(FinishedSkippedOrBroken, StoredStep, ::testing::Values(9, 14, 20, -3));

TEST_F(Tutorial, AStepRunningWhenTheMissionChangesLeadsToItsStationOnTheNewLevel) {
  Launch(0);
  Seconds(1.1f);
  // Kept only to compare addresses later; it must not be dereferenced once the mission has
  // changed.
  engine::Transform* oldPad = PadOf<ExplosivesObject>();
  ASSERT_EQ(tutorial().ObjectArrow()->target(), oldPad);
  core().NextLevel();
  // Waits until the new level is loaded and its pad exists and differs from the old one. Loaded()
  // is tested first, so the station is looked up only on a standing level.
  for (int i = 0;
       i < 120 && (!Loaded() || core().Level->TryGetInteractionObject<ExplosivesObject>()->trigger == nullptr ||
                   PadOf<ExplosivesObject>() == oldPad);
       ++i) {
    Frames(1);
  }
  Frames(2);
  ASSERT_NE(tutorial().ObjectArrow(), nullptr);
  EXPECT_EQ(tutorial().ObjectArrow()->target(), PadOf<ExplosivesObject>());
  EXPECT_TRUE(tutorial().ObjectArrow()->gameObject().activeSelf());
  // The step carried over must still be finishable on the new level.
  HoldExplosives(1);
  Frames(1);
  EXPECT_EQ(StoredStep(), 1);
}

TEST_F(Tutorial, AStepWhoseStationIsMissingIsPassedWithOneLineAndTheNextOneStarts) {
  // Mission 1 without its detonator, from a copy of the assets.
  const std::filesystem::path assets = folder / "assets";
  // The recursive copy creates the assets folder itself but not its parents.
  std::filesystem::create_directories(folder);
  std::filesystem::copy(AssetsFolder(), assets, std::filesystem::copy_options::recursive);
  const std::filesystem::path levelFile = assets / "levels" / "level_1.json";
  nlohmann::json level = nlohmann::json::parse(engine::ReadFile(levelFile).value_or("{}"));
  auto& stations = level["stations"];
  stations.erase(std::remove_if(stations.begin(), stations.end(),
                                [](const nlohmann::json& station) { return station["type"] == "DetonatorObject"; }),
                 stations.end());
  ASSERT_TRUE(engine::WriteFileAtomic(levelFile, level.dump()));
  // Done by hand because Launch cannot take another assets folder. The record still has to exist
  // before StartGame.
  Write("LEVEL_DATA", R"({"tutorial":2})");
  session = StartGame(engine, {.level = 1, .assetsFolder = assets});
  ASSERT_NE(session, nullptr);
  for (int i = 0; i < 120 && !Loaded(); ++i) Frames(1);
  ASSERT_TRUE(Loaded());
  // A planted charge is the start condition of both the detonator step and the collector step, so
  // the second can begin as soon as the first is passed over.
  PlantOne(scene());
  Seconds(2.5f);
  EXPECT_EQ(LogLinesContaining("UseDetonator : the level has nothing to lead the player to"), 1);
  EXPECT_EQ(StoredStep(), 3);
  EXPECT_EQ(Description(), "Get cleaner") << "the next step runs on";
}

TEST_F(Tutorial, SellingWithTheCollectorStillHeldAsksToPutItBackWithoutCountingAStep) {
  Launch(4);
  TakeCollector();
  FillCollector(Capacity());
  Seconds(2.5f);
  // An empty collector counts as sold and moves the counter from 5 to 6, though the player still
  // holds the collector.
  FillCollector(0);
  Seconds(1.5f);
  ASSERT_NE(tutorial().ActiveQuest(), nullptr);
  EXPECT_EQ(Description(), "Put cleaner");
  EXPECT_EQ(tutorial().ObjectArrow()->target(), PadOf<CleanerObject>());
  EXPECT_EQ(StoredStep(), 6);
  // Putting it back ends this extra quest, and the counter has to stay at 6.
  player().SetCleaner(nullptr);
  Frames(1);
  EXPECT_EQ(StoredStep(), 6);
  Seconds(0.3f);
  EXPECT_EQ(tutorial().ActiveQuest(), nullptr) << "the upgrade waits for the money";
}

TEST_F(Tutorial, SellingStartedWithAnEmptyCollectorStopsForThisRunAndKeepsTheStep) {
  Launch(5);
  Seconds(3);
  EXPECT_EQ(tutorial().ActiveQuest(), nullptr);
  // The step stays at 5 instead of being passed over, unlike one whose station is missing.
  EXPECT_EQ(StoredStep(), 5);
}

}  // namespace
