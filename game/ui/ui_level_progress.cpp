/*
 * Passes progress straight to the bar, which shows it without a glide and limits it to 0..1.
 */
#include "game/ui/ui_level_progress.h"

#include "game/ui/ui_progress_bar.h"

namespace UISystem {

void UILevelProgress::SetProgress(float value) {
  if (progressBar) progressBar->SetFillValue(value);
}

}  // namespace UISystem
