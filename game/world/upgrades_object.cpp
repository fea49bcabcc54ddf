#include "game/world/upgrades_object.h"

#include "game/characters/base_controller.h"
#include "game/config/sprites_data_so.h"
#include "game/ui/game_ui.h"
#include "game/ui/ui_upgrades_screen.h"

namespace {

UISystem::UIUpgradesScreen* Screen() {
  GameUI* ui = GameUI::Instance();
  return ui ? ui->UpgradesScreen : nullptr;
}

}  // namespace

void UpgradesObject::Initialize() {
  InteractionObject::Initialize();
  SetLabel("Upgrades", &SpritesDataSO::Upgrade);
}

void UpgradesObject::InteractionEnter(BaseController& controller) {
  if (Unlocked) {
    if (UISystem::UIUpgradesScreen* screen = Screen()) screen->Open();
  }
  controller.SetInteractor(this);
}

void UpgradesObject::InteractionExit(BaseController& controller) {
  if (Unlocked) {
    if (UISystem::UIUpgradesScreen* screen = Screen()) screen->Close();
  }
  InteractionObject::InteractionExit(controller);
}
