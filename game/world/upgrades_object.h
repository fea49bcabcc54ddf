#pragma once

#include "game/world/interaction_object.h"

// The upgrades station: stepping in opens the upgrades screen, stepping out closes it.
class UpgradesObject : public InteractionObject {
 public:
  void Initialize() override;
  void InteractionEnter(BaseController& controller) override;
  void InteractionExit(BaseController& controller) override;
  bool UsedOnPad() const override { return true; }
};
