/*
 * Ties the interact action to the character's controller: the conditions query it, the steps call
 * it. Ending needs both the handler's active flag and the controller's interacting state; breaking
 * also needs interaction to have become impossible.
 */
#include "game/actions/interact.h"

#include "game/characters/base_controller.h"

namespace BaseActionSystem {

bool Interact::CanStartAction(BaseController& controller) {
  return !active && controller.canAction() && controller.canInteract();
}

bool Interact::CanBreakAction(BaseController& controller) {
  return controller.isInteracting() && active && !controller.canInteract();
}

bool Interact::CanEndAction(BaseController& controller) { return controller.isInteracting() && active; }

void Interact::_StartAction(BaseController& controller, const EmptyContext*) { controller.StartInteract(); }

void Interact::_EndAction(BaseController& controller) { controller.EndInteract(); }

}  // namespace BaseActionSystem
