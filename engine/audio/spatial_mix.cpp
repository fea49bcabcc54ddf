/*
 * Turns the source's offset from the listener into one overall gain and two side gains, with
 * spatialBlend fading from plain 2D to placed sound.
 */
#include "engine/audio/spatial_mix.h"

#include <algorithm>
#include <cmath>

namespace engine {

SpatialMix ComputeSpatialMix(const SpatialSettings& settings, glm::vec3 sourcePosition, const ListenerPose* listener) {
  const float blend = std::clamp(settings.spatialBlend, 0.0f, 1.0f);
  float attenuation = 1;
  float side = 0;  // -1 fully left .. 1 fully right
  if (listener != nullptr && blend > 0) {
    const glm::vec3 offset = sourcePosition - listener->position;
    const float distance = glm::length(offset);
    attenuation = std::clamp(1.0f - distance / std::max(settings.maxDistance, 0.01f), 0.0f, 1.0f);
    // Right at the listener there is no direction to divide out, so side stays centred.
    if (distance > 1e-4f) side = glm::dot(offset / distance, listener->right);
  }
  const float spreadRadians = glm::radians(std::clamp(settings.spread, 0.0f, 360.0f));
  const float pan = blend * side * std::cos(spreadRadians * 0.5f);

  SpatialMix mix;
  mix.gain = std::clamp(settings.volume, 0.0f, 1.0f) * ((1 - blend) + blend * attenuation);
  // Only the far side is turned down: pan 0.5 gives left 0.5, right 1.
  mix.left = std::min(1.0f, 1.0f - pan);
  mix.right = std::min(1.0f, 1.0f + pan);
  return mix;
}

}  // namespace engine
