/*
 * Turns a press of the button or backdrop into a log line and a call of OnRestart, if one is set.
 */
#include "game/ui/ui_lose_screen.h"

#include "engine/core/log.h"

void UILoseScreen::ButtonPressed() {
  engine::Log::Info("UILoseScreen : Restart!");
  if (OnRestart) OnRestart();
}
