/*
 * Sends each haptic call to the device as a fixed pattern, through one helper that checks the
 * player's setting first.
 */
#include "game/effects/haptic_manager.h"

#include "engine/core/scene.h"
#include "engine/platform/haptics.h"
#include "game/data/game_data.h"

namespace {

// Without a data manager there is no setting to honour, so nothing is felt.
void Play(engine::HapticPattern pattern) {
  // The static calls have no component of their own, so the engine is reached through the scene of
  // the data manager.
  const GameData* data = GameData::Instance();
  if (!data || !data->Vibration()) return;
  engine::HapticsState::Of(data->scene().engine()).Play(pattern);
}

}  // namespace

void HapticManager::HapticSuperLight() { Play(engine::HapticPattern::Selection); }
void HapticManager::HapticLight() { Play(engine::HapticPattern::Light); }
void HapticManager::HapticMedium() { Play(engine::HapticPattern::Medium); }
void HapticManager::HapticHeavy() { Play(engine::HapticPattern::Heavy); }
void HapticManager::HapticLevelPassed() { Play(engine::HapticPattern::Success); }
void HapticManager::HapticGameOver() { Play(engine::HapticPattern::Failure); }
