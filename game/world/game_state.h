#pragma once

#include <cstdint>

// The game-wide state held by GameCore.
enum class GameState : std::int32_t {
  None = 0,
  Idle = 1,
  Attack = 2,
};
