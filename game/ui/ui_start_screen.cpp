/*
 * Turns a press of the button or backdrop into a log line and a call of OnStart, if one is set.
 */
#include "game/ui/ui_start_screen.h"

#include "engine/core/log.h"

void UIStartScreen::ButtonPressed() {
  engine::Log::Info("UIStartScreen : Start!");
  if (OnStart) OnStart();
}
