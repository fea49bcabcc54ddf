#include "game/characters/locomotion.h"

#include <algorithm>

Locomotion LocomotionAt(float speed, float walkSpeed, float runSpeed) {
  const float walk = std::max(walkSpeed, 0.1f);
  const float run = std::max(runSpeed, walk + 0.1f);
  speed = std::max(speed, 0.0f);
  if (speed < walk) return {0.5f * speed / walk, 1};
  if (speed < run) return {0.5f + 0.5f * (speed - walk) / (run - walk), 1};
  return {1, speed / run};
}
