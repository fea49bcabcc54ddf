#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/characters/base_controller.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/collector_controller.h"
#include "game/items/collectable_item.h"
#include "game/world/interaction_object.h"
#include "game/world/level.h"
#include "tests/game/characters/character_scene.h"

namespace characters_testing {
namespace {

class BaseControllerTest : public CharacterScene<BaseController> {
 protected:
  // A frame of standing (or walking) in a station's trigger that offers its action.
  void StayInStation(int frames, bool moving = false) {
    for (int i = 0; i < frames; ++i) {
      character->SetIsMoving(moving);
      // Called again on each frame, as a trigger would while the character stays inside. The
      // moving flag has to be set first, because the call depends on it.
      character->HandleInteraction(true, nullptr, [this] { ++stationActions; });
      Frames(1);
    }
  }
  void Plant(int frames, bool moving = false) {
    for (int i = 0; i < frames; ++i) {
      character->SetIsMoving(moving);
      character->HandleExplosivesPlanting();
      Frames(1);
    }
  }
  int stationActions = 0;
};

TEST_F(BaseControllerTest, StationActsOncePerStop) {
  StayInStation(30);
  EXPECT_TRUE(character->isInteracting());
  EXPECT_EQ(stationActions, 0) << "half a second is not enough";
  // With the 30 frames before, this makes 70, about 1.17 s, which is enough for the fill. Other
  // tests use 70 frames for one completed action.
  StayInStation(40);
  EXPECT_EQ(stationActions, 1);
  StayInStation(120);
  EXPECT_EQ(stationActions, 1) << "standing on does not fill again";

  // One moving frame is enough to arm the station again; without it the 70 frames below would add
  // nothing.
  StayInStation(1, true);
  EXPECT_FALSE(character->isInteracting()) << "moving breaks the interaction off";
  StayInStation(70);
  EXPECT_EQ(stationActions, 2) << "the next stop fills again";
}

TEST_F(BaseControllerTest, MovingOrLeavingBeforeTheFillCallsNothing) {
  // Each stop lasts 30 frames, too short to fill, and the moving frame after it cancels what was
  // begun.
  StayInStation(30);
  StayInStation(1, true);
  StayInStation(30);
  StayInStation(1, true);
  EXPECT_EQ(stationActions, 0);

  StayInStation(30);
  character->HandleInteraction(false, nullptr, nullptr);  // leaves the trigger
  EXPECT_FALSE(character->isInteracting());
  EXPECT_EQ(character->interactionDialog, nullptr);
  // Longer than a whole fill, so an interaction still running after the exit would show up here.
  Frames(90);
  EXPECT_EQ(stationActions, 0);
}

TEST_F(BaseControllerTest, PlantsTheTopChargeOncePerStop) {
  // Carry() puts a charge on the stack, so the last one carried is on top and is planted first;
  // the bottom one follows at the next stop.
  ExplosiveItem& bottom = Carry();
  ExplosiveItem& top = Carry();
  character->transform().SetPosition({3, 0, 4});
  Plant(70);
  ASSERT_EQ(character->plantedExplosives.size(), 1u);
  EXPECT_EQ(character->plantedExplosives[0], &top);
  // A planted charge is detached from the character, so walking on does not drag it along.
  EXPECT_EQ(top.transform().parent(), nullptr);
  EXPECT_NEAR(glm::length(top.transform().position() - glm::vec3(3, 0, 4)), 0, 1e-4f);
  // The blast radius is taken from the character's stats, not from the charge's kind.
  EXPECT_FLOAT_EQ(top.radius, data->stats.explosivesPower);
  EXPECT_FALSE(character->canPlant());
  EXPECT_FALSE(character->isPlanting());

  Plant(120);
  EXPECT_EQ(character->plantedExplosives.size(), 1u) << "standing on plants nothing more";
  Plant(1, true);
  Plant(70);
  ASSERT_EQ(character->plantedExplosives.size(), 2u);
  EXPECT_EQ(character->plantedExplosives[1], &bottom);
}

TEST_F(BaseControllerTest, MovingBeforeThePlantCompletesPlantsNothing) {
  Carry();
  Plant(40);
  EXPECT_TRUE(character->isPlanting());
  Plant(1, true);
  EXPECT_FALSE(character->isPlanting());
  // These frames pass without a call to the planting handler, so they show that the broken-off
  // action does not finish by itself.
  Frames(60);
  EXPECT_TRUE(character->plantedExplosives.empty());
  EXPECT_EQ(character->stack->ExplosivesCount, 1);
}

TEST_F(BaseControllerTest, NoPlantingWithTheCollectorOrInsideAStation) {
  Carry();
  Carry();
  auto& collector = scene().CreateObject("Collector").AddComponent<CollectorController>();
  character->SetCleaner(&collector);
  // 90 frames are more than a plant needs, so it is the collector that prevents it.
  Plant(90);
  EXPECT_TRUE(character->plantedExplosives.empty());
  // The collector has to go before the station is tried, or it would hide whether the station
  // blocks planting too.
  character->DissposeCollector();

  character->SetInteractor(&scene().CreateObject("Station").AddComponent<InteractionObject>());
  Plant(90);
  EXPECT_TRUE(character->plantedExplosives.empty());
  character->SetInteractor(nullptr);
  // With both obstacles gone the same standing plants a charge. Two are carried, but one stop
  // plants one.
  Plant(70);
  EXPECT_EQ(character->plantedExplosives.size(), 1u);
}

TEST_F(BaseControllerTest, ExplosivesMaxCountsCarriedPlantedAndFlying) {
  data->stats.explosivesCapacity = 3;
  EXPECT_FALSE(character->isExplosivesMax());
  Carry();
  Plant(70);  // one planted
  Carry();
  EXPECT_FALSE(character->isExplosivesMax()) << "1 carried + 1 planted of 3";
  ExplosiveItem* flying = pools->GetExplosive(ExplosiveType::Level1);
  // No frame runs between adding the charge and the check, so it has not landed yet: 1 planted + 1
  // carried + 1 flying reaches the capacity of 3.
  character->TryAddExplosive(*flying);
  EXPECT_TRUE(character->isExplosivesMax()) << "one still flying to the stack counts";
}

TEST_F(BaseControllerTest, AreaRingShowsFromTheSecondChargeAndHidesWhenNoneIsLeft) {
  Carry();
  EXPECT_FALSE(ringShown());
  Carry();
  EXPECT_TRUE(ringShown());
  // The ring needs two charges to appear but just one to stay, so going from two to one must not
  // hide it.
  character->TryRemoveExplosive();
  EXPECT_TRUE(ringShown()) << "one is still carried";
  character->TryRemoveExplosive();
  EXPECT_FALSE(ringShown());
}

TEST_F(BaseControllerTest, CollectablesCountIntoMoneyAndResources) {
  float reported = -1;
  character->OnCollectableUpdate = [&reported](float fill) { reported = fill; };
  ItemSystem::CollectableItem money;
  money.type = ItemSystem::CollectableType::Money;
  const int before = gameData->Money();
  EXPECT_TRUE(character->AddCollectable(money, 3));
  EXPECT_EQ(gameData->Money(), before + 3);
  EXPECT_EQ(reported, -1) << "money does not fill the collector";

  data->stats.collectorCapacity = 10;
  gameData->GetValue("Stone").Game(4);
  ItemSystem::CollectableItem wood;
  wood.type = ItemSystem::CollectableType::Wood;
  EXPECT_TRUE(character->AddCollectable(wood, 1));
  EXPECT_FLOAT_EQ(reported, 0.5f);
  EXPECT_EQ(gameData->GetValue("Wood").Game(), 1);

  EXPECT_FALSE(character->RemoveCollectable(ItemSystem::CollectableType::Metal, 1)) << "none held";
  EXPECT_EQ(character->RemoveTopCollectable(1), ItemSystem::CollectableType::Stone);
  EXPECT_EQ(gameData->GetValue("Stone").Game(), 3);
}

TEST_F(BaseControllerTest, AHeldValueThatNamesNoResourceIsLoggedAndSellsNothing) {
  gameData->GetValue("Gold").Game(2);  // from a damaged save
  engine::Log::ClearHistory();
  EXPECT_EQ(character->RemoveTopCollectable(1), ItemSystem::CollectableType::None);
  EXPECT_TRUE(engine::Log::Contains("\"Gold\" is no resource"));
}

TEST_F(BaseControllerTest, ExplosiveGradePicksKindAndSpacing) {
  struct Case {
    int grade;
    ExplosiveType kind;
    float spacing;
  };
  // Grades 3 and 4 share a kind and differ in spacing, and grades above 4 keep the values of 4. A
  // negative grade gets the first kind but a spacing of 0.5, not the 0.25 of grade 0.
  for (const Case& c : {Case{0, ExplosiveType::Level1, 0.25f}, Case{1, ExplosiveType::Level2, 0.5f},
                        Case{2, ExplosiveType::Level3, 0.3f}, Case{3, ExplosiveType::Level4, 0.5f},
                        Case{4, ExplosiveType::Level4, 0.65f}, Case{7, ExplosiveType::Level4, 0.65f},
                        Case{-1, ExplosiveType::Level1, 0.5f}}) {
    gameData->SetExplosiveGrade(c.grade);
    const auto [kind, spacing] = character->GetExplosiveGradeType();
    EXPECT_EQ(kind, c.kind) << "grade " << c.grade;
    EXPECT_FLOAT_EQ(spacing, c.spacing) << "grade " << c.grade;
  }
}

TEST_F(BaseControllerTest, UnknownActionIsLoggedAndChangesNothing) {
  engine::Log::ClearHistory();
  // An unknown name is refused with false and a log entry, not an exception, and asking about it
  // is harmless as well.
  EXPECT_FALSE(character->TryStartAction("Jump", nullptr));
  EXPECT_TRUE(engine::Log::Contains("BaseController: No handler for action \"Jump\""));
  EXPECT_FALSE(character->IsActive("Jump"));
  EXPECT_FALSE(character->TryGetHandlerActive("Jump"));
  EXPECT_FALSE(character->isInteracting());
  EXPECT_FALSE(character->isPlanting());
  EXPECT_EQ(character->State, BaseController::ControllerState::Idle);
}

// The house at z = 20 of a size-2 level, framed by the game's camera while the charges go off.
class ExplosionTest : public BaseControllerTest {
 protected:
  ExplosionTest() {
    engine::GameObject& view = scene().CreateObject("Camera");
    view.AddComponent<engine::Camera>();
    camera = &view.AddComponent<CameraThirdPerson>();
    // One offset for each house size, counted from 1, so the house of size 2 set below takes the
    // second.
    camera->explosionOffsets = {{0, 10, -8}, {0, 14, -12}};
    engine::GameObject& levelObject = scene().CreateObject("Level");
    house = &scene().CreateObject("HousePoint", &levelObject.transform()).transform();
    house->SetPosition({0, 0, 20});
    level = &levelObject.AddComponent<Level>();
    level->SetLayout({.playerPoint = &character->transform(), .housePoint = house, .houseSize = 2});
    core->Camera = camera;
    core->Level = level;
  }
  CameraThirdPerson* camera = nullptr;
  engine::Transform* house = nullptr;
  Level* level = nullptr;
};

TEST_F(ExplosionTest, FocusThenChargesInPlantingOrderThenRelease) {
  std::vector<ExplosiveItem*> charges;
  for (int i = 0; i < 3; ++i) charges.push_back(&Carry());
  for (int i = 0; i < 3; ++i) {
    // One stop plants one charge, so each round starts with a moving frame to arm the next.
    Plant(1, true);
    Plant(70);
  }
  ASSERT_EQ(character->plantedExplosives.size(), 3u);
  // A charge that has gone off is deactivated, so counting the active ones tells how many are
  // left.
  auto live = [&charges] {
    int n = 0;
    for (ExplosiveItem* charge : charges) n += charge->gameObject().activeSelf() ? 1 : 0;
    return n;
  };
  character->StartExplosion();
  EXPECT_TRUE(character->isExploading());
  EXPECT_TRUE(camera->IsFocusActive);
  EXPECT_EQ(camera->CameraTargetTransform(), house);
  EXPECT_EQ(camera->targetOffset, glm::vec3(0, 14, -12)) << "the offset of house size 2";
  Frames(57);  // 0.95 s
  EXPECT_EQ(live(), 3) << "nothing goes off while the camera pans";
  // At 63 frames, 1.05 s, the first charge has gone off, about a second after the start.
  Frames(6);
  EXPECT_EQ(live(), 2);
  // If this restarted the sequence, the next charge would be late for the check 18 frames on.
  character->StartExplosion();  // ignored while the sequence runs
  // The charges follow each other by about 0.3 s, and 18 frames are 0.3 s, so each step catches
  // exactly one more.
  Frames(18);
  EXPECT_EQ(live(), 1);
  Frames(18);
  EXPECT_EQ(live(), 0);
  EXPECT_TRUE(camera->IsFocusActive);
  // This is frame 169, 2.82 s. The last charge went at about 1.6 s, and 0.3 s plus a second puts
  // the release near 2.9 s; the 8 frames below reach 2.95 s.
  Frames(70);
  EXPECT_TRUE(camera->IsFocusActive) << "0.3 s after the last charge and a second more";
  Frames(8);
  EXPECT_FALSE(camera->IsFocusActive);
  EXPECT_FALSE(character->isExploading());
  EXPECT_TRUE(character->plantedExplosives.empty());
}

// A mission change strips and hides the player: the sequence stops halfway, and the camera must
// follow again (the next mission's outro waits for the focus to end).
TEST_F(ExplosionTest, AMissionChangeDuringTheSequenceGivesTheCameraBackToTheFollow) {
  for (const int frames : {30, 70}) {  // while the camera pans to the house, and between two blasts
    SCOPED_TRACE(frames);
    for (int i = 0; i < 2; ++i) {
      Carry();
      Plant(1, true);
      Plant(70);
    }
    character->StartExplosion();
    Frames(frames);
    ASSERT_TRUE(camera->IsFocusActive);
    character->DissposeExplosives();
    character->EnableGameObject(false);
    Frames(1);
    EXPECT_FALSE(camera->IsFocusActive);
    EXPECT_EQ(camera->CameraTargetTransform(), nullptr);
    EXPECT_FALSE(character->isExploading());
    character->EnableGameObject(true);
    const glm::vec3 before = camera->transform().position();
    camera->FollowPositionWithOffset({5, 0, 5});
    EXPECT_NE(camera->transform().position(), before) << "the follow moves the camera again";
  }
}

}  // namespace
}  // namespace characters_testing
