#pragma once

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace engine {
class Collider;
}

namespace ItemSystem {

// What an explosive's blast damages: the building's pieces and its whole parts take it, the blast
// needs to know no more of them.
class BlastTarget {
 public:
  virtual ~BlastTarget() = default;

  virtual void Damage(float value, glm::vec3 origin, float power, float radius) = 0;
};

// What a blast does to the colliders its query found: every target on each of their objects takes
// the damage. `targets` is the caller's buffer, kept between blasts.
void DamageTargets(std::span<engine::Collider* const> hits, std::vector<BlastTarget*>& targets, float value,
                   glm::vec3 origin, float power, float radius);

}  // namespace ItemSystem
