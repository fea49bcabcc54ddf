/*
 * Hides the intact look and puts the destructible layer on each piece instead of on the part,
 * leaving hits to the base class's PieceDestroyed.
 */
#include "game/world/destructible_partial.h"

#include "game/core/game_core.h"
#include "game/world/destructible_piece.h"

namespace {
constexpr int kDestructibleLayer = 10;
}

void DestructiblePartial::Initialize() {
  for (engine::GameObject* look : main) look->SetActive(false);
  for (engine::GameObject* container : fractured) container->SetActive(true);
  CollectPieces();
  // Has to follow CollectPieces, which fills `pieces`.
  for (DestructiblePiece* piece : pieces) piece->gameObject().SetLayer(kDestructibleLayer);
}
