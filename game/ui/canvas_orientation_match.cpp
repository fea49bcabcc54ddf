/*
 * Chooses the canvas's scaling axis from the window's shape on each Match, with a square window
 * treated as portrait.
 */
#include "game/ui/canvas_orientation_match.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

void CanvasOrientationMatch::Match() {
  auto* canvas = gameObject().GetComponent<engine::Canvas>();
  if (!canvas) return;
  const glm::ivec2 size = engine::Screen::size();
  canvas->SetMatchWidthOrHeight(size.x > size.y ? 1.0f : 0.0f);
}
