#pragma once

#include "game/world/destructible.h"

// Shows its pieces from the start; every piece is hit, counted and rewarded on its own.
class DestructiblePartial : public Destructible {
 public:
  void Initialize() override;
};
