#pragma once

#include <glm/glm.hpp>

#include <cstdint>

// The offsets of punch and shake tweens, as functions of progress p in [0, 1]. Both are zero at
// p = 0 and at p = 1, so a punch or shake always ends exactly on its start value.
namespace engine::detail {

// vibrato swings around zero with a linearly falling amplitude; the swings to the far side are
// scaled by elasticity (0: never past the start, 1: as far as the punch).
float PunchWave(float p, int vibrato, float elasticity);

// vibrato changes of offset, each within strength and fading out towards the end. With randomness 0
// the offsets alternate in sign along strength; randomness 1 makes each one random (from seed).
glm::vec3 ShakeOffset(float p, glm::vec3 strength, int vibrato, float randomness, std::uint32_t seed);

}  // namespace engine::detail
