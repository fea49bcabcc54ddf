#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "game/config/dialogues_data_so.h"
#include "game/world/mission_intro.h"

namespace UISystem {
class UIDialogue;
}
class Car;
class Npc;
class PlayerController;
namespace engine {
class KinematicCharacterMotor;
}

// Frames a mission with its three car sequences: the intro at the level's first start (the car
// brings the player, who talks with the house owner), the outro when the building is almost gone
// (the car comes back and the next-mission station opens) and the next-mission drive away.
class LevelIntro : public engine::Component, public MissionIntro {
 public:
  // One two-person exchange in speech bubbles: after a short pause the speakers alternate, the
  // first one first, until both have run out of lines.
  class Dialogue {
   public:
    engine::Transform* actorA = nullptr;
    std::vector<std::string> actorAQuotes;
    engine::Transform* actorB = nullptr;
    std::vector<std::string> actorBQuotes;
    float quoteTime = 3;
    float quoteDelay = 0.5f;
    bool isActive = false;
    glm::vec3 offset{0, 2, 0};
    UISystem::UIDialogue* dialogueA = nullptr;
    UISystem::UIDialogue* dialogueB = nullptr;

    void Start();
    void Update();
    void Stop();

   private:
    void SpeakerA(float deltaTime);
    void SpeakerB(float deltaTime);

    int indexA = 0;
    int indexB = 0;
    float delay = 0;
    float time = 0;
    int currentQuoter = 0;
    int nextQuoter = 0;
    int failCount = 0;
  };

  // The template's car, owner, points and dialogues, handed over by the level builder.
  struct Setup {
    Car* car = nullptr;
    Npc* npc = nullptr;
    engine::Transform* carStart = nullptr;
    engine::Transform* carMiddle = nullptr;
    engine::Transform* carEnd = nullptr;
    engine::Transform* carNext = nullptr;
    const DialoguesDataSO* dialoguesData = nullptr;
  };
  void Configure(const Setup& setup);

  bool playing = false;

  bool IsPlaying() const override { return playing; }
  void Initialize(bool showed) override;
  void ForceOutro() override;
  void Outro(engine::Transform* target, std::function<void()> callback) override;
  void Next(engine::Transform* target, std::function<void()> callback) override;
  engine::Routine OutroRoutine(engine::Transform* target, std::function<void()> callback);
  engine::Routine NextRoutine(engine::Transform* target, std::function<void()> callback);

  ::Car* car() const { return _car; }
  ::Npc* npc() const { return _npc; }

 private:
  engine::Routine IntroRoutine();
  // The intro's steps. Drive takes the car to `to` (nowhere when null).
  engine::Routine Drive(engine::Transform* to);
  engine::Routine WalkToOwner(PlayerController* player, engine::KinematicCharacterMotor* motor);
  engine::Routine Talk(PlayerController* player);
  // One frame's drive towards `goal`, never past it; true once the car stands on it.
  bool MoveCar(glm::vec3 goal);
  void PlaceCar(const engine::Transform& point);
  // Where the player steps out: beside the car's door, on the side away from the road.
  glm::vec3 DoorPosition() const;
  // The next entry of the dialogues, cycling through them over the run; none without entries.
  const DialoguesDataSO::Data* NextDialogue() const;
  void SetPlayerWalk(bool moving);

  ::Car* _car = nullptr;
  ::Npc* _npc = nullptr;
  engine::Transform* carStart = nullptr;
  engine::Transform* carMiddle = nullptr;
  engine::Transform* carEnd = nullptr;
  engine::Transform* carNext = nullptr;
  const DialoguesDataSO* dialoguesData = nullptr;
};
