/*
 * Declares the press screen whose press is reported through OnRestart, which may stay empty.
 */
#pragma once

#include <functional>

#include "game/ui/ui_press_screen.h"

class UILoseScreen : public UIPressScreen {
 public:
  std::function<void()> OnRestart;

  void ButtonPressed() override;
};
