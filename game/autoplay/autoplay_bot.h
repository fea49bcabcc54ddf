#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "game/autoplay/bot_walker.h"
#include "game/autoplay/mission_ledger.h"
#include "game/autoplay/plant_spots.h"
#include "game/autoplay/upgrade_choice.h"

class InteractionObject;
class Level;
class PlayerController;
class SellObject;
namespace ItemSystem {
class CollectableItem;
}
namespace UISystem {
class UIUpgradesScreen;
}
namespace engine {
class Button;
}

// The player bot of --autoplay: it plays the missions as a person would, through the joystick
// only (it writes the stick's values; it never moves the player or calls station code). It takes
// explosives, plants them where they reach most standing pieces, detonates, vacuums the debris,
// sells it, picks the money up, buys locked stations, and takes the next-mission station. It logs
// one line per decision and one per completed mission; after `missionsToPlay` missions (0: never)
// it reports itself finished.
class AutoplayBot : public engine::Component {
 public:
  int missionsToPlay = 0;

  bool finished() const { return _finished; }
  int missionsCompleted() const { return _missionsCompleted; }

  void Update() override;

 private:
  enum class Goal {
    None,
    TakeExplosives,
    Plant,
    Detonate,
    TakeCollector,
    Vacuum,
    Sell,
    PickMoney,
    BuyStation,
    NextMission,
    BuyUpgrade
  };
  // A press on a screen button: down in one frame, up in the next, and the outcome read after.
  enum class Tap { None, Pressed, Released };

  Goal goal = Goal::None;
  float goalTime = 0;     // game time the goal started
  float settleUntil = 0;  // a pause while things fly and land
  int mission = 0;        // the mission count, whose change marks a completed mission
  int missionShown = 0;   // the number the HUD shows for it
  float missionStart = 0;
  int _missionsCompleted = 0;
  bool _finished = false;
  MissionLedger ledger;
  std::vector<glm::vec3> plantSpots;
  std::size_t plantedBefore = 0;  // planted charges when the current spot was chosen
  std::vector<glm::vec3> blockedSpots;
  InteractionObject* station = nullptr;  // the station the goal walks to
  BotWalker walker;
  std::vector<glm::vec3> pads;  // the stations' pads, kept between surveys so none allocates
  // Debris the bot could not get at, left alone until the next blast changes the ground (items are
  // pooled, so where it lay counts too).
  struct Skipped {
    const ItemSystem::CollectableItem* item;
    glm::vec3 position;
    int removed;  // the level's destroyed pieces when it was left
  };
  std::vector<Skipped> skipped;
  const ItemSystem::CollectableItem* vacuumTarget = nullptr;  // the debris the bot is after, and since when
  float vacuumSince = 0;
  Tap tap = Tap::None;
  glm::vec2 upgradeTapPoint{0};
  int tapMoney = 0;
  StatType tapStat = StatType::None;
  float upgradesRestUntil = 0;
  float screenSeenAt = -1;
  float explosivesRestUntil = 0;  // the last "no spot" line, so it is not repeated every frame  // when the bot first
                                  // saw the upgrades screen open

  // What a decision looks at.
  struct Situation {
    PlayerController& player;
    Level& level;
    SellObject* sell;
    bool debris;  // debris the bot can get at lies on the ground
  };
  // A goal the bot may choose: true when it chose it (or chose to wait).
  using Rule = bool (AutoplayBot::*)(const Situation&);
  static const Rule kPriorities[];
  // One frame of a goal; false when it is done (or given up).
  using Step = bool (AutoplayBot::*)(PlayerController&, Level&);
  struct GoalRow {
    const char* name;
    bool atStation;  // walks onto the station's pad before its step
    Step pursue;
  };
  static const GoalRow kGoals[];
  static const char* Name(Goal of);

  // Notes a mission change (and logs it); true on the frame it happens.
  bool TrackMission();
  void Decide(PlayerController& player, Level& level);
  void SetGoal(Goal next, std::string_view why);
  // Sets the goal with its station; false when the level has no such station.
  bool GoTo(Goal next, InteractionObject* at, std::string_view why);
  bool ConsiderSell(const Situation& now);
  bool ConsiderMoneyPile(const Situation& now);
  bool ConsiderVacuum(const Situation& now);
  bool ConsiderMoney(const Situation& now);
  bool ConsiderLockedStation(const Situation& now);
  bool ConsiderUpgrade(const Situation& now);
  bool ConsiderNextMission(const Situation& now);
  bool ConsiderCollector(const Situation& now);
  bool ConsiderDetonate(const Situation& now);
  bool ConsiderPlant(const Situation& now);
  bool ConsiderExplosives(const Situation& now);

  bool Pursue(PlayerController& player, Level& level);
  // The goal took too long: what kept it is left, and the ground mapped again.
  void ThinkAgain(PlayerController& player, Level& level);
  void LeaveDebris(const ItemSystem::CollectableItem& item, const Level& level);
  // Walks to the station's pad; true once there. A station it cannot get to ends the goal.
  bool WalkToStation(PlayerController& player, Level& level);
  bool KeepOn(PlayerController& player, Level& level);
  bool PursueTakeExplosives(PlayerController& player, Level& level);
  bool PursuePlant(PlayerController& player, Level& level);
  bool PursueDetonate(PlayerController& player, Level& level);
  bool PursueTakeCollector(PlayerController& player, Level& level);
  bool PursueVacuum(PlayerController& player, Level& level);
  bool PursueSell(PlayerController& player, Level& level);
  bool PursuePickMoney(PlayerController& player, Level& level);
  bool PursueBuyStation(PlayerController& player, Level& level);
  // Walks towards `target` around what is in the way; Arrived once within `radius` of it (the
  // stick is then released), Stuck when it cannot get there.
  BotWalker::Step WalkTo(PlayerController& player, glm::vec3 target, float radius);
  // Maps the ground of the plot again when the last map is old.
  void Survey(PlayerController& player, Level& level, bool force);
  const ItemSystem::CollectableItem* NearestDebris(const Level& level, glm::vec3 from) const;
  bool IsSkipped(const ItemSystem::CollectableItem& item, const Level& level) const;
  void Skip(const ItemSystem::CollectableItem& item, const Level& level);
  // The stick's values that walk the player along `direction`, as the follow camera turns them.
  void Steer(glm::vec3 direction);
  void Release();
  std::vector<glm::vec3> ChoosePlantSpots(PlayerController& player, Level& level) const;
  PlantSpots::Rules Blast(const PlayerController& player) const;
  UpgradeChoice ChooseUpgrade(const PlayerController& player, const Level& level) const;
  // Presses the chosen stat's buy button on the open upgrades screen through the pointer; false when done.
  bool PressUpgrade(PlayerController& player, Level& level);
  // The pixel in the middle of a button, if a press there reaches it.
  bool ButtonPoint(const engine::Button& button, glm::vec2& point);
  glm::vec3 PadOf(const InteractionObject& station) const;
  float Now() const;

  // While the tutorial's quest leads to a station, the bot goes there instead (quest_following.cpp);
  // true while it does.
  bool FollowQuest(PlayerController& player);
  void TapHintedButton();
  const void* followedQuest = nullptr;
  bool tapHeld = false;
  glm::vec2 tapPoint{0};
  float nextTapTime = 0;
  int hintTapMoney = -1;     // money at the last tap on the hinted button; -1 before the first
  float questRestUntil = 0;  // the hinted button bought nothing: the bot earns money until then
  bool questResting = false;
};
