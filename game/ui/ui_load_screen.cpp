/*
 * Passes loading progress on with the delayed flag set, so an active bar glides to it.
 */
#include "game/ui/ui_load_screen.h"

#include "game/ui/ui_progress_bar.h"

void UILoadScreen::UpdateLoadingProgress(float value) {
  if (loadingBar) loadingBar->UpdateProgress(value, true);
}
