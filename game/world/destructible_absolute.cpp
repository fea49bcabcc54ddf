#include "game/world/destructible_absolute.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "game/world/destructible_piece.h"
#include "game/world/layers.h"

void DestructibleAbsolute::Initialize() {
  _collider = gameObject().GetComponent<engine::Collider>();
  if (!_collider) _collider = &gameObject().AddComponent<engine::BoxCollider>();
  gameObject().SetLayer(Layers::Destructible);
  for (engine::GameObject* look : main) look->SetActive(true);
  for (engine::GameObject* container : fractured) container->SetActive(false);
  CollectPieces();
}

// Its pieces fly as one: they neither count nor drop debris of their own.
void DestructibleAbsolute::PieceDestroyed(DestructiblePiece& /*piece*/) {}

void DestructibleAbsolute::Damage(float value, glm::vec3 origin, float power, float radius) {
  if (_destroyed) return;
  CountRemoved();
  _collider->SetEnabled(false);
  gameObject().SetLayer(Layers::Default);
  glm::vec3 debrisOrigin = transform().position();
  debrisOrigin.y = 0;
  DropDebris(debrisOrigin);
  for (engine::GameObject* look : main) look->SetActive(false);
  for (engine::GameObject* container : fractured) container->SetActive(true);
  for (DestructiblePiece* piece : pieces) piece->Damage(value, origin, power, radius);
  _destroyed = true;
}
