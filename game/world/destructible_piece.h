#pragma once

#include <glm/glm.hpp>

#include <functional>

#include "engine/core/component.h"
#include "engine/routine/routines.h"
#include "game/items/blast_target.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// One pre-cut piece of a building: frozen in place until an explosion knocks it off, then it
// tumbles for 3 s, shrinks away over 1 s and stays hidden.
class DestructiblePiece : public engine::Component, public ItemSystem::BlastTarget {
 public:
  float health = 0;
  std::function<void(DestructiblePiece&)> OnDamage;

  engine::Rigidbody* Rigidbody();
  bool destroyed() const { return _destroyed; }

  void Awake() override;

  void Damage(float value, glm::vec3 origin, float power, float radius) override;
  // 1: destroyed and hidden; anything else: shown.
  void SetState(int value);
  void RemoveAfter();
  engine::Routine RemoveRoutine(float delay);

 private:
  void Bind();

  engine::Rigidbody* _rigidbody = nullptr;
  engine::Collider* _collider = nullptr;
  bool _destroyed = false;
};
