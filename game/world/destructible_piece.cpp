#include "game/world/destructible_piece.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/world/layers.h"

namespace {
constexpr float kRemoveDelay = 3;
constexpr float kShrinkSeconds = 1;
}  // namespace

void DestructiblePiece::Awake() { Bind(); }

// The piece's body and collider; pieces of a part that starts hidden are bound on first use.
void DestructiblePiece::Bind() {
  if (_rigidbody) return;
  _rigidbody = gameObject().GetComponent<engine::Rigidbody>();
  _collider = gameObject().GetComponent<engine::Collider>();
  if (!_rigidbody) return;
  _rigidbody->SetMass(1);
  _rigidbody->SetIsKinematic(true);
}

engine::Rigidbody* DestructiblePiece::Rigidbody() {
  Bind();
  return _rigidbody;
}

// A piece is knocked off once: explosions no longer find it, and a second hit is refused as well.
void DestructiblePiece::Damage(float /*value*/, glm::vec3 origin, float power, float radius) {
  if (_destroyed) return;
  Bind();
  // The layer first: the body then joins the world once, already on it.
  gameObject().SetLayer(Layers::Default);
  if (_rigidbody) _rigidbody->SetIsKinematic(false);
  if (_rigidbody) _rigidbody->AddExplosionForce(power, origin, radius);
  if (OnDamage) OnDamage(*this);
  RemoveAfter();
  _destroyed = true;
}

void DestructiblePiece::SetState(int value) {
  _destroyed = value == 1;
  gameObject().SetActive(!_destroyed);
}

void DestructiblePiece::RemoveAfter() { StartRoutine(*this, RemoveRoutine(kRemoveDelay)); }

engine::Routine DestructiblePiece::RemoveRoutine(float delay) {
  co_await engine::WaitSeconds(delay);
  if (_collider) _collider->SetEnabled(false);
  if (_rigidbody) _rigidbody->SetIsKinematic(true);
  // Pieces are built at their own size, so they shrink from the scale they stand at.
  const glm::vec3 startScale = transform().localScale();
  for (float elapsed = 0; elapsed < kShrinkSeconds;) {
    co_await engine::WaitFrame{};
    elapsed += engine::Time::deltaTime();
    transform().SetLocalScale(startScale * std::clamp(1 - elapsed / kShrinkSeconds, 0.0f, 1.0f));
  }
  gameObject().SetActive(false);
}
