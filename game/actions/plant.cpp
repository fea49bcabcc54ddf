/*
 * Ties planting to the character's controller, which does the work in StartPlant and EndPlant.
 * Starting demands that every listed condition holds at once, while breaking needs only movement
 * during a plant that this handler started and the controller still reports.
 */
#include "game/actions/plant.h"

#include "game/characters/base_controller.h"

namespace BaseActionSystem {

bool Plant::CanStartAction(BaseController& controller) {
  return !active && controller.canAction() && controller.canPlant() && controller.hasExplosives() &&
         !controller.isPlanting() && !controller.isMoving() && !controller.hasCleaner() && !controller.hasInteraction();
}

bool Plant::CanBreakAction(BaseController& controller) {
  return controller.isPlanting() && active && controller.isMoving();
}

bool Plant::CanEndAction(BaseController& controller) { return controller.isPlanting() && active; }

void Plant::_StartAction(BaseController& controller, const PlantContext*) { controller.StartPlant(); }

void Plant::_EndAction(BaseController& controller) { controller.EndPlant(); }

}  // namespace BaseActionSystem
