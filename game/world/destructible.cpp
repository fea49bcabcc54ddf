#include "game/world/destructible.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/world/destructible_piece.h"
#include "game/world/level.h"

void Destructible::Initialize() { CollectPieces(); }

void Destructible::CollectPieces() {
  pieces.clear();
  for (engine::GameObject* container : fractured) {
    if (!container) continue;
    const engine::Transform& parent = container->transform();
    for (int i = 0; i < parent.childCount(); ++i) {
      engine::GameObject& child = parent.GetChild(i)->gameObject();
      DestructiblePiece* piece = child.GetComponent<DestructiblePiece>();
      if (!piece) piece = &child.AddComponent<DestructiblePiece>();
      piece->OnDamage = [this](DestructiblePiece& hit) { PieceDestroyed(hit); };
      pieces.push_back(piece);
    }
  }
}

void Destructible::PieceDestroyed(DestructiblePiece& piece) {
  CountRemoved();
  glm::vec3 origin = piece.transform().position();
  origin.y = 0;
  DropDebris(origin);
}

void Destructible::CountRemoved() {
  if (::Level* level = gameObject().GetComponentInParent<::Level>()) level->RemovePiece();
}

void Destructible::DropDebris(glm::vec3 origin) { (void)RandomPointsInAnnulus(origin, 3, 0.5f, 2); }

void Destructible::SetState(int value) {
  _destroyed = value == 1;
  gameObject().SetActive(!_destroyed);
}

std::vector<glm::vec3> Destructible::RandomPointsInAnnulus(glm::vec3 origin, int amount, float minRadius,
                                                           float maxRadius) const {
  std::vector<glm::vec3> points;
  for (int i = 0; i < amount; ++i) {
    glm::vec2 direction = engine::Random::insideUnitCircle();
    // A draw at the very centre has no direction; any direction serves then.
    direction = glm::dot(direction, direction) > 1e-12f ? glm::normalize(direction) : glm::vec2(1, 0);
    const float u = engine::Random::value();
    const float r = std::sqrt(minRadius * minRadius + (maxRadius * maxRadius - minRadius * minRadius) * u);
    points.emplace_back(origin.x + direction.x * r, origin.y, origin.z + direction.y * r);
  }
  return points;
}
