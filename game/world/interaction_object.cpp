#include "game/world/interaction_object.h"

#include "engine/core/game_object.h"
#include "game/world/interaction_trigger.h"

void InteractionObject::Initialize() {
  isInitilized = true;
  unlockPrice = baseUnlockPrice;
  SetUnlocked(Unlocked);
}

void InteractionObject::EnableTrigger(bool enable) {
  if (trigger) trigger->gameObject().SetActive(enable);
}

void InteractionObject::Enable(bool enable) { gameObject().SetActive(enable); }

void InteractionObject::SetUnlocked(bool isUnlocked) {
  Unlocked = isUnlocked;
  if (visual) visual->gameObject().SetActive(isUnlocked);
}

void InteractionObject::SetActive(bool isActive) { Active = isActive; }

void InteractionObject::Unlock() {
  SetUnlocked(true);
  SetActive(true);
  if (OnUnlock) OnUnlock(*this);
}
