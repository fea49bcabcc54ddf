#include "game/world/next_level_object.h"

#include "game/characters/base_controller.h"
#include "game/config/sprites_data_so.h"
#include "game/effects/haptic_manager.h"
#include "game/world/level.h"
#include "game/world/mission_context.h"

void NextLevelObject::Initialize() {
  InteractionObject::Initialize();
  SetLabel("Next\nMission", &SpritesDataSO::NextLevel);
  Enable(shown);
}

void NextLevelObject::Enable(bool enable) {
  shown = enable;
  InteractionObject::Enable(enable);
}

void NextLevelObject::InteractionEnter(BaseController& controller) {
  InteractionObject::InteractionEnter(controller);
  if (!Unlocked) return;
  _canNext = true;
  HapticManager::HapticMedium();
}

void NextLevelObject::InteractionStay(BaseController& controller) {
  if (!Unlocked) return InteractionObject::InteractionStay(controller);  // bought coin by coin
  if (!_canNext) return;
  controller.HandleInteraction(true, Icon(&SpritesDataSO::NextLevel), [station = engine::Ref(this)] {
    if (station) station->NextLevelAction();
  });
}

void NextLevelObject::InteractionExit(BaseController& controller) {
  InteractionObject::InteractionExit(controller);
  if (!Unlocked) return;
  _canNext = false;
  controller.HandleInteraction(false, nullptr, nullptr);
}

void NextLevelObject::NextLevelAction() {
  if (const MissionContext* mission = MissionContext::Current(); mission && mission->level()) {
    mission->level()->TransitionToNext();
  }
}
