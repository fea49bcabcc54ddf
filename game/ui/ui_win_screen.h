/*
 * Declares a press screen that hands its press to a callback.
 */
#pragma once

#include <functional>

#include "game/ui/ui_press_screen.h"

class UIWinScreen : public UIPressScreen {
 public:
  std::function<void()> OnNext;

  void ButtonPressed() override;
};
