#pragma once

#include <glm/glm.hpp>

#include "game/items/blast_target.h"
#include "game/world/destructible.h"

namespace engine {
class Collider;
}

// Stands intact behind one collider; the first explosion that reaches it swaps in the pieces and
// blows them all away, counting once and dropping debris once.
class DestructibleAbsolute : public Destructible, public ItemSystem::BlastTarget {
 public:
  void Initialize() override;
  void PieceDestroyed(DestructiblePiece& piece) override;
  void Damage(float value, glm::vec3 origin, float power, float radius) override;

 private:
  engine::Collider* _collider = nullptr;
};
