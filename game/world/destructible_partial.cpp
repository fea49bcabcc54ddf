#include "game/world/destructible_partial.h"

#include "game/world/destructible_piece.h"
#include "game/world/layers.h"

void DestructiblePartial::Initialize() {
  for (engine::GameObject* look : main) look->SetActive(false);
  for (engine::GameObject* container : fractured) container->SetActive(true);
  CollectPieces();
  for (DestructiblePiece* piece : pieces) piece->gameObject().SetLayer(Layers::Destructible);
}
