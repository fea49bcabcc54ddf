#pragma once

#include "game/world/interaction_object.h"

// The station that takes the player to the next mission; shown once the building is almost gone.
class NextLevelObject : public InteractionObject {
 public:
  bool canNext() const { return _canNext; }
  void NextLevelAction();

 private:
  bool _canNext = false;
};
