#pragma once

#include <glm/glm.hpp>

namespace ItemSystem {

// What an explosive's blast damages: the building's pieces and its whole parts take it, the blast
// needs to know no more of them.
class BlastTarget {
 public:
  virtual ~BlastTarget() = default;

  virtual void Damage(float value, glm::vec3 origin, float power, float radius) = 0;
};

}  // namespace ItemSystem
