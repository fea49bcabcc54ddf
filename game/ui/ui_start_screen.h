/*
 * Declares the press screen whose press is reported through OnStart, which may stay empty.
 */
#pragma once

#include <functional>

#include "game/ui/ui_press_screen.h"

class UIStartScreen : public UIPressScreen {
 public:
  std::function<void()> OnStart;

  void ButtonPressed() override;
};
