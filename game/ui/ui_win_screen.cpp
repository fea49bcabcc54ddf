/*
 * Logs the press, then runs OnNext if one is set.
 */
#include "game/ui/ui_win_screen.h"

#include "engine/core/log.h"

void UIWinScreen::ButtonPressed() {
  engine::Log::Info("UIWinScreen : Next!");
  if (OnNext) OnNext();
}
