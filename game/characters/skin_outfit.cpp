/*
 * Disabling hides the pieces but leaves the paint, so the body keeps these colours until something
 * repaints it; null entries are skipped.
 */
#include "game/characters/skin_outfit.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

void SkinOutfit::OnEnable() {
  for (const Paint& paint : paints) {
    if (paint.part) paint.part->SetColor(paint.color);
  }
  for (engine::GameObject* piece : pieces) {
    if (piece) piece->SetActive(true);
  }
}

void SkinOutfit::OnDisable() {
  for (engine::GameObject* piece : pieces) {
    if (piece) piece->SetActive(false);
  }
}
