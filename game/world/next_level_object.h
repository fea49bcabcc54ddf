#pragma once

#include "game/world/interaction_object.h"

// The station that takes the player to the next mission; the level shows it once the building is
// almost gone.
class NextLevelObject : public InteractionObject {
 public:
  bool canNext() const { return _canNext; }

  void Initialize() override;
  void InteractionEnter(BaseController& controller) override;
  void InteractionExit(BaseController& controller) override;
  void InteractionStay(BaseController& controller) override;
  void NextLevelAction();

 private:
  bool _canNext = false;
};
