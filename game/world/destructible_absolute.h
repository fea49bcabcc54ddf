#pragma once

#include <glm/glm.hpp>

#include "game/world/destructible.h"

namespace engine {
class Collider;
}

// Stands intact behind one collider; the first explosion that reaches it swaps in the pieces and
// blows them all away, counting once and dropping debris once.
class DestructibleAbsolute : public Destructible {
 public:
  void Initialize() override;
  void PieceDestroyed(DestructiblePiece& piece) override;
  void Damage(float value, glm::vec3 origin, float power, float radius);

 private:
  engine::Collider* _collider = nullptr;
};
