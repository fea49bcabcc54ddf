#include "game/ui/canvas_orientation_match.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

void CanvasOrientationMatch::Match() {
  auto* canvas = gameObject().GetComponent<engine::Canvas>();
  if (!canvas) return;
  const glm::ivec2 size = engine::Screen::size();
  const bool landscape = size.x > size.y;
  const glm::vec2 portrait = engine::Canvas::kDefaultReferenceResolution;
  canvas->SetReferenceResolution(landscape ? glm::vec2(portrait.y, portrait.x) : portrait);
  canvas->SetMatchWidthOrHeight(landscape ? 1.0f : 0.0f);
}
