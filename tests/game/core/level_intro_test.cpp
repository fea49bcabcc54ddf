#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/player_blueprint.h"
#include "content/stations/station_blueprints.h"
#include "engine/core/blueprint.h"
#include "engine/input/joystick.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/player_controller.h"
#include "game/core/car.h"
#include "game/core/level_intro.h"
#include "game/core/npc.h"
#include "game/ui/game_ui.h"
#include "game/ui/ui_upgrades_screen.h"
#include "game/widgets/ui_dialogue.h"
#include "game/world/interaction_object.h"
#include "tests/game/core/mission_fixture.h"

namespace {

using blastyard::testing::SmallLevel;
// Added up by the dialogue loop and FramesWhileIntro to turn frames into seconds, so it has to
// match the step the engine takes.
constexpr float kFrame = 1.0f / 60.0f;

// A bubble's text stays after it closes, so a change of text is a line that opened.
std::string TextOf(const UISystem::UIDialogue* bubble) {
  // A bubble that is null or has no text object counts as empty, so callers can compare the result
  // without checks of their own.
  return bubble && bubble->quoteText ? bubble->quoteText->text() : "";
}

class LevelIntroTest : public blastyard::testing::MissionTest {
 protected:
  // The blueprint is registered before it is looked up, and `dialogues` is set here because
  // UseLevels hands that pointer to the level blueprints. The quotes are a member, so they outlive
  // the levels that refer to them.
  LevelIntroTest() {
    content::RegisterPlayerBlueprint(engine.blueprints());
    playerPrefab = engine.blueprints().Find("Player");
    quotes.Quotes = {{{"A1"}, {"B1"}}, {{"C1"}, {"D1"}}, {{"E1"}, {"F1"}}};
    dialogues = &quotes;
  }

  // A small mission seen from above and behind, for placing bubbles on the screen.
  void StartUnderAView() {
    // One shed and four bricks are enough here, since these tests place their own actors and do
    // not touch the level's parts.
    UseLevels({SmallLevel(1, 4)});
    StartCore();
    Frames(2);
    engine::GameObject& view = scene().CreateObject("View");
    view.transform().SetPositionAndRotation({0, 10, -10}, engine::Euler(45, 0, 0));
    view.AddComponent<engine::Camera>();
  }

  // Each level gets one shed and twenty bricks, 21 parts in all; the 95 percent test counts on
  // that number.
  GameCore& Start(int levelCount = 1) {
    std::vector<content::LevelFile> files;
    for (int i = 0; i < levelCount; ++i) files.push_back(SmallLevel(1, 20));
    UseLevels(files);
    return StartCore();
  }

  // Runs frames until the level's sequences are over; false when they outlast `seconds`.
  bool FramesWhileIntro(GameCore& core, float seconds) {
    // The state is checked before a frame is run, so an intro that is already over costs no time.
    // The level is read through the core on each pass, which keeps the loop right if the core
    // moves to another level.
    for (float t = 0; t < seconds; t += kFrame) {
      if (!core.Level->IsIntro()) return true;
      Frames(1);
    }
    // The last frame may have ended the sequence after the check at the top of the loop, so it is
    // asked once more.
    return !core.Level->IsIntro();
  }

  // Focus is taken away while the scene still exists, then the scene is destroyed and given a
  // frame to go before StartCore makes another object called GameScene. Level blueprints stay
  // registered from the first start. References to the earlier core or its level must not be used
  // afterwards; take the returned core instead.
  GameCore& Relaunch() {
    engine.SetApplicationFocus(false);
    scene().Destroy(*scene().Find("GameScene"));
    Frames(1);
    return StartCore();
  }

  // The result belongs to the level that is current now, so it has to be fetched again after a
  // relaunch or a change of level.
  static LevelIntro& IntroOf(GameCore& core) { return *core.Level->gameObject().GetComponentInChildren<LevelIntro>(); }
  // Reads a stop of the car from the level itself, so expectations follow the built level; the
  // name has to exist under its Intro object.
  static glm::vec3 Point(GameCore& core, const char* name) {
    return core.Level->transform().Find("Intro")->Find(name)->position();
  }

  DialoguesDataSO quotes;
};

// Each row: the two speakers' lines, the order in which they open, and how long the exchange runs.
struct DialogueCase {
  // Lines within a row must differ, because the test notices an opening by a change of text and
  // would miss a repeated line.
  std::vector<std::string> a, b, opened;
  float seconds;
};

TEST_F(LevelIntroTest, TheDialogueAlternatesSpeakersAndEndsWhenBothRunOut) {
  UseLevels({SmallLevel(1, 4)});
  StartCore();
  Frames(2);
  // When one speaker runs out, the other goes on alone: in the second row A1 and B1 alternate,
  // then B2 and B3 follow each other. The last row has no lines and still takes half a second to
  // end.
  const DialogueCase cases[] = {
      {{"A1", "A2"}, {"B1", "B2"}, {"A1", "B1", "A2", "B2"}, 12.5f},
      {{"A1"}, {"B1", "B2", "B3"}, {"A1", "B1", "B2", "B3"}, 9.5f},
      {{"A1", "A2", "A3"}, {"B1"}, {"A1", "B1", "A2", "A3"}, 12.5f},
      {{}, {}, {}, 0.5f},
  };
  for (const DialogueCase& row : cases) {
    LevelIntro::Dialogue dialogue;
    dialogue.actorA = &scene().CreateObject("A").transform();
    dialogue.actorB = &scene().CreateObject("B").transform();
    dialogue.actorAQuotes = row.a;
    dialogue.actorBQuotes = row.b;
    dialogue.Start();
    UISystem::UIDialogue* bubbleA = dialogue.dialogueA;
    UISystem::UIDialogue* bubbleB = dialogue.dialogueB;
    ASSERT_TRUE(bubbleA && bubbleB);
    // Clears whatever text the bubbles were created with, so it is not recorded as an opened line.
    bubbleA->SetText("");
    bubbleB->SetText("");
    std::vector<std::string> opened;
    std::string lastA, lastB;
    float elapsed = 0;
    // The cap of 30 seconds stops an exchange that does not end from hanging the run; the check on
    // isActive then fails.
    while (dialogue.isActive && elapsed < 30) {
      Frames(1, kFrame);
      elapsed += kFrame;
      // The dialogue is a plain local object, so the test calls Update itself, after the frame has
      // moved the time on.
      dialogue.Update();
      if (TextOf(bubbleA) != lastA) opened.push_back(lastA = TextOf(bubbleA));
      if (TextOf(bubbleB) != lastB) opened.push_back(lastB = TextOf(bubbleB));
    }
    EXPECT_FALSE(dialogue.isActive);
    EXPECT_EQ(opened, row.opened) << row.a.size() << " and " << row.b.size() << " lines";
    EXPECT_NEAR(elapsed, row.seconds, 0.2f) << row.a.size() << " and " << row.b.size() << " lines";
    EXPECT_EQ(dialogue.dialogueA, nullptr);
    EXPECT_EQ(dialogue.dialogueB, nullptr);
  }
}

TEST_F(LevelIntroTest, EachBubbleLeansAwayFromTheOtherSpeakerAndKeepsItsLeanWhenTheyLineUp) {
  StartUnderAView();
  LevelIntro::Dialogue dialogue;
  engine::Transform& a = scene().CreateObject("A").transform();
  engine::Transform& b = scene().CreateObject("B").transform();
  dialogue.actorA = &a;
  dialogue.actorB = &b;
  dialogue.actorAQuotes = {"A1"};
  dialogue.Start();
  ASSERT_TRUE(dialogue.dialogueA && dialogue.dialogueB);

  struct Case {
    glm::vec3 a, b;
    float leanA, leanB;
  };
  // The rows depend on their order. In the third both actors have x 0, so neither is left or right
  // of the other, and the expected -1 and 1 are what the second row left behind.
  const Case cases[] = {
      {{1, 0, 0}, {-1, 0, 0}, 1, -1},  // A stands to the right on screen
      {{-1, 0, 2}, {1, 0, 0}, -1, 1},
      {{0, 0, 2}, {0, 0, 0}, -1, 1},  // one behind the other: the last leans stay
  };
  for (const Case& c : cases) {
    a.SetPosition(c.a);
    b.SetPosition(c.b);
    dialogue.Update();
    EXPECT_EQ(dialogue.dialogueA->lean(), c.leanA) << c.a.x << " and " << c.b.x;
    EXPECT_EQ(dialogue.dialogueB->lean(), c.leanB) << c.a.x << " and " << c.b.x;
  }
  dialogue.Stop();
}

TEST_F(LevelIntroTest, ABubbleNearASideEdgeLeansIntoTheScreen) {
  StartUnderAView();
  LevelIntro::Dialogue dialogue;
  dialogue.Start();
  ASSERT_TRUE(dialogue.dialogueA);
  UISystem::UIDialogue& bubble = *dialogue.dialogueA;

  const struct { float x, lean; } cases[] = {{0, 0}, {30, -1}, {-30, 1}, {0.5f, 0}};
  for (const auto& c : cases) {
    bubble.transform().SetPosition({c.x, 2, 0});
    bubble.LeanIntoScreen();
    EXPECT_EQ(bubble.lean(), c.lean) << "at x " << c.x;
  }
  dialogue.Stop();
}

TEST_F(LevelIntroTest, AFreshStartDrivesInWalksToTheOwnerTalksThenGivesControlAndTheCarLeaves) {
  // StartCore reads this flag while it builds the scene, so it has to be set before Start.
  withInterface = true;
  GameCore& core = Start();
  LevelIntro& intro = IntroOf(core);
  EXPECT_TRUE(core.Level->IsIntro());
  EXPECT_FALSE(core.isSaveDataLoaded);
  // After half a second at 5 units per second the car has covered at most 2.5 of its 17 units, so
  // it is still on its way.
  Frames(30);
  ASSERT_NE(core.Player, nullptr);
  EXPECT_FALSE(core.Player->gameObject().activeSelf()) << "the player waits in the car while it drives in";
  const engine::GameObject& joystick = GameUI::Instance()->Joystick->gameObject();
  EXPECT_FALSE(joystick.activeSelf()) << "nothing to steer while the car drives in";
  const glm::vec3 middle = Point(core, "CarMiddle");
  // 17 units at 5 per second.
  Frames(int(3.3f * 60));
  EXPECT_TRUE(core.Player->gameObject().activeSelf());
  EXPECT_EQ(intro.car()->transform().position(), middle);
  EXPECT_EQ(core.Level->introShowed, 0);
  EXPECT_FALSE(joystick.activeSelf()) << "nor while the two talk";
  ASSERT_TRUE(FramesWhileIntro(core, 30));
  EXPECT_TRUE(joystick.activeSelf()) << "the player steers once the owner has spoken";
  const glm::vec3 owner = intro.npc()->transform().position();
  EXPECT_LT(glm::distance(core.Player->transform().position(), owner), 2.1f);
  EXPECT_EQ(core.Level->introShowed, 1);
  EXPECT_EQ(core.DialogueIndex, 1);
  EXPECT_TRUE(intro.car()->gameObject().activeSelf()) << "the car drives off after the player has control";
  Frames(2);
  EXPECT_TRUE(core.isSaveDataLoaded);
  // Six seconds leave room for the 23 units between x -3 and x 20, which take 4.6 s at 5 per
  // second.
  Frames(int(6 * 60));
  EXPECT_FALSE(intro.car()->gameObject().activeSelf());
}

// The walk from the car door to the owner crosses two pads: an upgrades station, whose screen
// would open, and a locked one, which would take the player's money. Neither acts.
TEST_F(LevelIntroTest, NoStationActsWhileTheIntroWalksThePlayerAcrossItsPad) {
  withInterface = true;
  content::stations::RegisterStationBlueprints(engine.blueprints());
  content::LevelFile file = SmallLevel(1, 20);
  file.stations.push_back({"UpgradesObject", {-0.2f, 0, 0.4f}, 0, true, 0});
  file.stations.push_back({"UpgradesObject", {-1.6f, 0, -2}, 0, false, 10});
  UseLevels({file});
  GameCore& core = StartCore();
  Frames(1);
  GameData::Instance()->SetMoney(50);
  const auto& stations = core.Level->InteractionObjects();
  ASSERT_EQ(stations.size(), 3u);
  const InteractionObject& locked = *stations[2];
  const engine::GameObject& screen = GameUI::Instance()->UpgradesScreen->gameObject();
  bool screenOpened = false;
  for (float t = 0; t < 40 && core.Level->IsIntro(); t += kFrame) {
    Frames(1);
    screenOpened = screenOpened || screen.activeInHierarchy();
  }
  ASSERT_FALSE(core.Level->IsIntro());
  EXPECT_FALSE(screenOpened);
  EXPECT_EQ(GameData::Instance()->Money(), 50);
  EXPECT_EQ(locked.UnlockPrice(), 10);
  EXPECT_FALSE(locked.Unlocked);
}

TEST_F(LevelIntroTest, ARelaunchAfterTheIntroShowsThePlayerAtOnceAndARestoredOutroParksTheCar) {
  GameCore& first = Start();
  ASSERT_TRUE(FramesWhileIntro(first, 40));
  Frames(2);
  // Set directly instead of removing parts, so the relaunch has a started outro to restore.
  // `first` is not valid after the next line.
  first.Level->outroShowed = 1;
  GameCore& core = Relaunch();
  LevelIntro& intro = IntroOf(core);
  EXPECT_FALSE(core.Level->IsIntro());
  EXPECT_TRUE(core.Player->gameObject().activeSelf());
  EXPECT_TRUE(intro.car()->gameObject().activeSelf()) << "the outro had started: the car waits";
  EXPECT_EQ(intro.car()->transform().position(), Point(core, "CarNext"));
  EXPECT_TRUE(core.Level->TryGetInteractionObject<NextLevelObject>()->gameObject().activeSelf());
}

TEST_F(LevelIntroTest, At95PercentTheCarComesBackToItsPickUpPointAndThenTheStationOpens) {
  GameCore& core = Start();
  ASSERT_TRUE(FramesWhileIntro(core, 40));
  // Lets the car from the intro drive off first, so that finding it active later means it has come
  // back.
  Frames(6 * 60);
  LevelIntro& intro = IntroOf(core);
  auto* station = core.Level->TryGetInteractionObject<NextLevelObject>();
  // 19 of 21 is about 90.5 percent and 20 of 21 about 95.2, so the single RemovePiece call is what
  // crosses the threshold.
  core.Level->removedPiecesCount = 19;
  core.Level->RemovePiece();  // 20 of 21
  // IsIntro covers the closing drive as well, which is why FramesWhileIntro can wait for it below.
  EXPECT_TRUE(core.Level->IsIntro());
  Frames(2);
  EXPECT_TRUE(intro.car()->gameObject().activeSelf());
  EXPECT_FALSE(station->gameObject().activeSelf()) << "the station opens when the car has parked";
  ASSERT_TRUE(FramesWhileIntro(core, 20));
  EXPECT_EQ(intro.car()->transform().position(), Point(core, "CarNext"));
  EXPECT_TRUE(station->gameObject().activeSelf());
}

TEST_F(LevelIntroTest, TheNextMissionDriveEndsInTheNextLevelWhoseIntroUsesTheNextDialogue) {
  GameCore& core = Start(2);
  ASSERT_TRUE(FramesWhileIntro(core, 40));
  Frames(2);
  Level* first = core.Level;
  // The raw pointer serves for comparison while the level is alive; the Ref turns null when it is
  // destroyed, so it can be asked after the change.
  const engine::Ref<Level> firstLevel(first);
  first->TransitionToNext();
  Frames(2);
  EXPECT_FALSE(core.Player->gameObject().activeSelf()) << "the player is in the car";
  EXPECT_EQ(core.Level, first);
  EXPECT_EQ(GameData::Instance()->Level(), 2) << "the mission counters move on at once";
  // With the 2 frames before, this is about 4 s against a drive of 3.4 s. The rest is too short
  // for the next level's own drive in, so its intro must still be running.
  Frames(int(4 * 60));  // 17 units to the end at 5 per second
  EXPECT_EQ(firstLevel.Get(), nullptr) << "the next level replaced the first";
  EXPECT_TRUE(core.Level->IsIntro());
  ASSERT_TRUE(FramesWhileIntro(core, 40));
  EXPECT_EQ(core.DialogueIndex, 2);
  EXPECT_TRUE(core.Player->gameObject().activeSelf());
}

// The drive away leaves the camera on the old station; the next mission starts from the camera's
// own place, as the first one did, instead of sweeping over the new plot from there.
TEST_F(LevelIntroTest, AMissionChangePutsTheCameraBackWhereItStarted) {
  GameCore& core = Start(2);
  engine::GameObject& view = scene().CreateObject("Main Camera");
  const glm::vec3 base{0, 21, -13};
  view.transform().SetPositionAndRotation(base, engine::Euler(55, 0, 0));
  view.AddComponent<engine::Camera>();
  core.Camera = &view.AddComponent<CameraThirdPerson>();
  ASSERT_TRUE(FramesWhileIntro(core, 40));
  Frames(2);
  const engine::Ref<Level> first(core.Level);
  first->TransitionToNext();
  for (int frame = 0; frame < 10 * 60 && first.Get(); ++frame) Frames(1);
  ASSERT_EQ(first.Get(), nullptr);
  EXPECT_EQ(core.Camera->CameraTargetTransform(), nullptr);
  EXPECT_LT(glm::distance(view.transform().position(), base), 1e-3f);
  EXPECT_LT(glm::degrees(glm::angle(view.transform().rotation() * glm::inverse(engine::Euler(55, 0, 0)))), 0.01f);
}

TEST_F(LevelIntroTest, TheOwnersLooksFollowTheMissionNumber) {
  GameCore& core = Start();
  Npc& npc = *IntroOf(core).npc();
  ASSERT_EQ(npc.outfit.size(), 4u);
  ASSERT_EQ(npc.materials.size(), 4u);
  const std::vector<std::vector<bool>> worn = {{true, false, false, false},
                                               {false, true, false, false},
                                               {false, true, true, false},
                                               {false, true, false, true},
                                               {false, false, false, false}};
  for (int skin = 0; skin < 5; ++skin) {
    npc.SetSkin(skin);
    for (std::size_t piece = 0; piece < 4; ++piece) {
      EXPECT_EQ(npc.outfit[piece]->activeSelf(), worn[skin][piece]) << "skin " << skin << " piece " << piece;
    }
    EXPECT_EQ(npc.skinnedMeshRenderer->material(), npc.materials[std::min(skin, 3)]);
  }
}

}  // namespace
