#pragma once

#include "game/world/interaction_object.h"

// The station that takes the player to the next mission; the level shows it once the building is
// almost gone.
class NextLevelObject : public InteractionObject {
 public:
  bool canNext() const { return _canNext; }

  // Hidden at its start unless the level has already asked for it (a mission restored after its
  // outro shows it before the station ever woke).
  void Initialize() override;
  void Enable(bool enable) override;
  void InteractionEnter(BaseController& controller) override;
  void InteractionExit(BaseController& controller) override;
  void InteractionStay(BaseController& controller) override;
  bool UsedOnPad() const override { return true; }
  void NextLevelAction();

 private:
  bool _canNext = false;
  bool shown = false;
};
