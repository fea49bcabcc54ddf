#include "game/core/npc_wave.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/characters/player_controller.h"
#include "game/core/game_core.h"

namespace {

constexpr float kWaveSwings = 3;  // back-and-forth swings per wave
constexpr float kRaise = 0.55f;   // how far above the shoulder the hand goes
constexpr float kSide = 0.35f;
constexpr float kSwing = 0.22f;

}  // namespace

void NpcWave::Start() {
  if (animator) animator->SetIKListener(this);
}

void NpcWave::Update() { clock = std::fmod(clock + engine::Time::deltaTime(), period); }

void NpcWave::OnAnimatorIK(int layerIndex) {
  if (!animator || layerIndex != 0) return;
  if (const GameCore* core = GameCore::Instance();
      core && core->Player && core->Player->gameObject().activeInHierarchy()) {
    animator->SetLookAtPosition(core->Player->transform().position() + glm::vec3(0, 1.6f, 0));
    animator->SetLookAtWeight(0.8f);
  }
  if (!shoulder || clock >= waveTime) return;
  // Eased in and out over the wave, so the hand does not jump from the idle pose.
  const float phase = clock / waveTime;
  const float weight = std::sin(phase * 3.14159265f);
  const float swing = std::sin(phase * kWaveSwings * 2 * 3.14159265f);
  const engine::Transform& body = transform();
  const glm::vec3 goal =
      shoulder->position() + body.up() * kRaise + body.right() * (kSide + swing * kSwing) + body.forward() * 0.15f;
  animator->SetIKPosition(engine::AvatarIKGoal::RightHand, goal);
  animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, std::min(1.0f, weight * 1.5f));
}
