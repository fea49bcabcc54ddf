#include "game/world/destructible.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/routine/routines.h"
#include "game/items/collectable_item.h"
#include "game/pools/pool_controller.h"
#include "game/world/destructible_piece.h"
#include "game/world/level.h"

void Destructible::Initialize() { CollectPieces(); }

void Destructible::CollectPieces() {
  level = gameObject().GetComponentInParent<::Level>();
  // Cleared first, so collecting again doesn't list a piece twice.
  pieces.clear();
  for (engine::GameObject* container : fractured) {
    if (!container) continue;
    const engine::Transform& parent = container->transform();
    for (int i = 0; i < parent.childCount(); ++i) {
      engine::GameObject& child = parent.GetChild(i)->gameObject();
      DestructiblePiece* piece = child.GetComponent<DestructiblePiece>();
      if (!piece) piece = &child.AddComponent<DestructiblePiece>();
      // The callback keeps `this`, so the part has to outlive any hit on its pieces.
      piece->OnDamage = [this](DestructiblePiece& hit) { PieceDestroyed(hit); };
      pieces.push_back(piece);
    }
  }
}

void Destructible::PieceDestroyed(DestructiblePiece& piece) {
  CountRemoved();
  glm::vec3 origin = piece.transform().position();
  // Debris starts and lands at world height 0, however high the piece stood.
  origin.y = 0;
  DropDebris(origin);
}

void Destructible::CountRemoved() {
  if (level) level->RemovePiece();
}

namespace {

constexpr float kDebrisFlight = 0.5f;
constexpr float kDebrisSpacing = 0.15f;

// Arcs the item (at the rubble) to its landing place on the plot, where it hops, puffs and
// becomes solid. Rubble by a fence lands on the near side of it, where the player can get at it.
engine::Routine Fly(ItemSystem::CollectableItem& item, glm::vec3 around, float scale, const Level& level) {
  return item.MovePositionAnimation(level.OnPlot(around), glm::vec3(0), kDebrisFlight, 0, true, scale, [&item] {
    item.Initialize();
    item.EnableCollider(true, false);
  });
}

// An item waiting for its turn: out of its pool, at the rubble and listed, but inactive and doing
// nothing until the turn comes. The level runs the wait; the flight is the item's own, so it
// stops when the item goes back to its pool, and an item taken back during the wait stays there.
engine::Routine FlyAfter(engine::Ref<ItemSystem::CollectableItem> waiting, std::uint32_t use, float delay,
                         glm::vec3 around, float scale, const Level* level) {
  co_await engine::WaitSeconds(delay);
  ItemSystem::CollectableItem* item = waiting.Get();
  if (!item || item->timesReturned() != use) co_return;
  item->gameObject().SetActive(true);
  co_await Fly(*item, around, scale, *level);
}

}  // namespace

// Three debris items grow out of the rubble and arc onto the plot around it, 0.15 s apart; the
// level lists them as loose debris from the start until they are picked up.
void Destructible::DropDebris(glm::vec3 origin) {
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  if (!pools || !level) return;
  float delay = 0;
  std::array<glm::vec3, kDebrisPerUnit> points;
  RandomPointsInAnnulus(origin, points, 0.5f, 2);
  for (const glm::vec3& around : points) {
    ItemSystem::CollectableItem* item = pools->GetCollectable(type);
    if (!item) continue;
    item->transform().SetPosition(origin);
    item->transform().SetLocalRotation(
        engine::AngleAxis(static_cast<float>(engine::Random::Range(-60, 60)), {0, 1, 0}));
    level->AddLooseItem(*item);
    const float scale = engine::Random::Range(0.5f, 1.0f);
    if (delay > 0) {
      StartRoutine(*level, FlyAfter(item, item->timesReturned(), delay, around, scale, level));
    } else {
      item->gameObject().SetActive(true);
      StartRoutine(*item, Fly(*item, around, scale, *level));
    }
    delay += kDebrisSpacing;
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
