#pragma once

#include <glm/glm.hpp>

namespace engine {

struct SpatialSettings {
  float volume = 1;         // 0..1
  float spatialBlend = 0;   // 0 = plain 2D sound, 1 = fully placed in the world
  float spread = 0;         // degrees: 0 pans fully to the source's side, 180 not at all, 360 mirrored
  float maxDistance = 500;  // linear roll-off from full volume at the listener to silence here
};

struct ListenerPose {
  glm::vec3 position{0};
  glm::vec3 right{1, 0, 0};
};

// Gains of one playing sound: overall gain, and per-side gains where (1, 1) leaves it unchanged.
struct SpatialMix {
  float gain = 1;
  float left = 1;
  float right = 1;
};

// Without a listener a sound plays as if it were at the listener.
SpatialMix ComputeSpatialMix(const SpatialSettings& settings, glm::vec3 sourcePosition, const ListenerPose* listener);

}  // namespace engine
