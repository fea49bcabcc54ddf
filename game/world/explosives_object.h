#pragma once

#include "game/world/interaction_object.h"

// The explosives station: after the fill dialog, explosives of the player's grade fly onto its
// stack one every 0.1 s while there is room. Taking explosives puts the collector back first.
class ExplosivesObject : public InteractionObject {
 public:
  void Initialize() override;
  void InteractionEnter(BaseController& controller) override;
  void InteractionExit(BaseController& controller) override;
  void InteractionStay(BaseController& controller) override;
  bool UsedOnPad() const override { return true; }
  void GetExplosive(BaseController& controller);

  bool CanInteract() const { return canInteract; }
  bool CanGetExplosive() const { return canGetExplosive; }

 private:
  bool canInteract = false;
  bool canGetExplosive = false;
};
