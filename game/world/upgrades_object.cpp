#include "game/world/upgrades_object.h"

#include "game/characters/base_controller.h"
#include "game/config/sprites_data_so.h"

void UpgradesObject::Initialize() {
  InteractionObject::Initialize();
  SetLabel("Upgrades", &SpritesDataSO::Upgrade);
}

void UpgradesObject::SetUnlocked(bool isUnlocked) {
  InteractionObject::SetUnlocked(isUnlocked);
  if (isUnlocked) EnableTrigger(true);
}

void UpgradesObject::Unlock() {
  InteractionObject::Unlock();
  EnableTrigger(true);
}

void UpgradesObject::InteractionEnter(BaseController& controller) {
  controller.SetInteractor(this);
}

void UpgradesObject::InteractionExit(BaseController& controller) {
  InteractionObject::InteractionExit(controller);
}
