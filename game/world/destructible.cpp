#include "game/world/destructible.h"

#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "game/items/collectable_item.h"
#include "game/pools/pool_controller.h"
#include "game/world/debris_flights.h"
#include "game/world/destructible_piece.h"
#include "game/world/level.h"

void Destructible::Initialize() { CollectPieces(); }

void Destructible::CollectPieces() {
  level = gameObject().GetComponentInParent<::Level>();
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
  if (level) level->RemovePiece();
}

static_assert(Destructible::kDebrisPerUnit <= DebrisFlights::kTurns, "each item of a unit leaves in a turn of its own");

// The items of a unit grow out of the rubble one after another and arc onto the plot around it;
// the level lists them as loose debris from the start until they are picked up.
void Destructible::DropDebris(glm::vec3 origin) {
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  if (!pools || !level) return;
  std::array<glm::vec3, kDebrisPerUnit> points;
  RandomPointsInAnnulus(origin, points, 0.5f, 2);
  int turn = 0;
  for (const glm::vec3& around : points) {
    ItemSystem::CollectableItem* item = pools->GetCollectable(type);
    if (!item) continue;
    item->transform().SetPosition(origin);
    item->transform().SetLocalRotation(
        engine::AngleAxis(static_cast<float>(engine::Random::Range(-60, 60)), {0, 1, 0}));
    level->AddLooseItem(*item);
    const float scale = engine::Random::Range(0.5f, 1.0f);
    level->SendDebris(*item, around, scale, turn++);
  }
}

void Destructible::SetState(int value) {
  _destroyed = value == 1;
  gameObject().SetActive(!_destroyed);
}

void Destructible::RandomPointsInAnnulus(glm::vec3 origin, std::span<glm::vec3> points, float minRadius,
                                         float maxRadius) const {
  for (glm::vec3& point : points) {
    glm::vec2 direction = engine::Random::insideUnitCircle();
    // A draw at the very centre has no direction; any direction serves then.
    direction = glm::dot(direction, direction) > 1e-12f ? glm::normalize(direction) : glm::vec2(1, 0);
    const float u = engine::Random::value();
    const float r = std::sqrt(minRadius * minRadius + (maxRadius * maxRadius - minRadius * minRadius) * u);
    point = {origin.x + direction.x * r, origin.y, origin.z + direction.y * r};
  }
}
