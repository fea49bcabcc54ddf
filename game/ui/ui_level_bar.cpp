/*
 * Writes the given caption into the level text, and does nothing when no text is set.
 */
#include "game/ui/ui_level_bar.h"

#include "engine/ui/text.h"

void UILevelBar::UpdateLevelText(std::string_view text) {
  if (levelText) levelText->SetText(text);
}
