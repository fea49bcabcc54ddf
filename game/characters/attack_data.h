#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

class BaseController;

enum class DamageType { Physical = 0, Fire = 1, Ice = 2, Lighting = 3, Void = 4, Poison = 5 };

// The damage handed to a character's Damage hook: one amount per damage type, and the direction
// from the source to the target when a source is known.
struct AttackData {
  BaseController* _target = nullptr;
  BaseController* _source = nullptr;
  glm::vec3 direction{0};
  std::array<float, 6> m_Damages{};

  AttackData(BaseController* target, BaseController* source);
  explicit AttackData(BaseController* source) : _source(source) {}

  float AddDamage(DamageType type, float amount) {
    m_Damages[static_cast<std::size_t>(type)] += amount;
    return amount;
  }
  float GetDamage(DamageType type) const { return m_Damages[static_cast<std::size_t>(type)]; }
  float GetFullDamage() const {
    float sum = 0;
    for (const float d : m_Damages) sum += d;
    return sum;
  }
};
