#pragma once

#include "game/world/interaction_object.h"

// The upgrades station: stepping in opens the upgrades screen, stepping out closes it.
class UpgradesObject : public InteractionObject {
 public:
  void Initialize() override;
  void SetUnlocked(bool isUnlocked) override;
  void Unlock() override;
  void InteractionEnter(BaseController& controller) override;
  void InteractionExit(BaseController& controller) override;
};
