#include "game/world/upgrades_object.h"

#include "game/characters/base_controller.h"
#include "game/config/sprites_data_so.h"
#include "game/world/mission_context.h"

namespace {

void ShowUpgradesScreen(bool open) {
  if (MissionContext* mission = MissionContext::Current()) mission->ShowUpgradesScreen(open);
}

}  // namespace

void UpgradesObject::Initialize() {
  InteractionObject::Initialize();
  SetLabel("Upgrades", &SpritesDataSO::Upgrade);
}

void UpgradesObject::InteractionEnter(BaseController& controller) {
  if (Unlocked) {
    ShowUpgradesScreen(true);
  }
  controller.SetInteractor(this);
}

void UpgradesObject::InteractionExit(BaseController& controller) {
  if (Unlocked) {
    ShowUpgradesScreen(false);
  }
  InteractionObject::InteractionExit(controller);
}
