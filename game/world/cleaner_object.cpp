#include "game/world/cleaner_object.h"

#include "engine/core/game_object.h"
#include "game/characters/base_controller.h"
#include "game/characters/collector_controller.h"
#include "game/characters/stack_controller.h"
#include "game/config/sprites_data_so.h"
#include "game/effects/haptic_manager.h"

void CleanerObject::Initialize() {
  if (collectorController) collectorController->SetCleaner(this);
  collector = collectorController;
  InteractionObject::Initialize();
  SetLabel("Cleaner", &SpritesDataSO::Cleaner);
}

void CleanerObject::InteractionEnter(BaseController& controller) {
  InteractionObject::InteractionEnter(controller);
  if (Unlocked) canGetCleaner = true;
}

void CleanerObject::InteractionExit(BaseController& controller) {
  InteractionObject::InteractionExit(controller);
  if (!Unlocked) return;
  canGetCleaner = false;
  // Withdraws the request made in InteractionStay, whose callback refers to this controller.
  controller.HandleInteraction(false, nullptr, nullptr);
}

void CleanerObject::InteractionStay(BaseController& controller) {
  if (!Unlocked) return InteractionObject::InteractionStay(controller);  // bought coin by coin
  if (!canGetCleaner) return;
  if (!controller.hasCleaner()) {
    controller.HandleInteraction(true, Icon(&SpritesDataSO::Cleaner),
                                 [station = engine::Ref(this), player = engine::Ref<BaseController>(&controller)] {
                                   if (station && player) station->GetCleaner(*player);
                                 });
  } else if (controller.canInteract()) {
    GetCleaner(controller);
  }
}

void CleanerObject::GetCleaner(BaseController& controller) {
  HapticManager::HapticMedium();
  canGetCleaner = false;
  if (collector) {
    // Carried explosives are removed before the tool is handed over.
    if (controller.Stack() && controller.Stack()->ExplosivesCount > 0) controller.RemoveAllExplosives();
    controller.SetCleaner(collectorController);
    collector = nullptr;
    return;
  }
  controller.SetCleaner(nullptr);
  // Remove switches off the effect, hum and suction area and takes the area back from the
  // character, so the tool goes to its holder whole.
  if (collectorController) collectorController->Remove();
  PutOnHolder();
}

void CleanerObject::ReturnCollector() { PutOnHolder(); }

void CleanerObject::PutOnHolder() {
  if (collectorController && cleanerHolder) {
    collectorController->transform().SetParent(cleanerHolder, false);
    collectorController->transform().SetLocalPosition(glm::vec3(0));
    collectorController->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
  // Marks the tool as resting here, even when there is no holder to put it on.
  collector = collectorController;
}
