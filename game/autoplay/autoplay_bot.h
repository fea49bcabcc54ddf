#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

class InteractionObject;
class Level;
class PlayerController;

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
  enum class Goal { None, TakeExplosives, Plant, Detonate, TakeCollector, Vacuum, Sell, PickMoney, BuyStation, NextMission };

  Goal goal = Goal::None;
  float goalTime = 0;     // game time the goal started
  float settleUntil = 0;  // a pause while things fly and land
  int mission = 0;
  float missionStart = 0;
  int _missionsCompleted = 0;
  bool _finished = false;
  std::vector<glm::vec3> plantSpots;
  std::size_t plantedBefore = 0;  // planted charges when the current spot was chosen
  std::vector<glm::vec3> blockedSpots;
  InteractionObject* station = nullptr;  // the station the goal walks to
  // Progress of the walk, for getting unstuck.
  glm::vec3 lastPosition{0};
  float lastProgressTime = 0;
  float sidestepUntil = 0;
  float sidestepSign = 1;

  // Notes a mission change (and logs it); true on the frame it happens.
  bool TrackMission();
  void Decide(PlayerController& player, Level& level);
  void SetGoal(Goal next, std::string_view why);
  // One frame of the goal; false when it is done (or given up).
  bool Pursue(PlayerController& player, Level& level);
  // Walks towards `target`; true once within `radius` of it (the stick is then released).
  bool WalkTo(PlayerController& player, glm::vec3 target, float radius);
  // The stick's values that walk the player along `direction`, as the follow camera turns them.
  void Steer(glm::vec3 direction);
  void Release();
  std::vector<glm::vec3> ChoosePlantSpots(PlayerController& player, Level& level) const;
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
};
