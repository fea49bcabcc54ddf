#pragma once

#include "game/ui/ui_screen.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

// A full screen with one main button; a press on the backdrop behind the panel counts as a
// press of the button. The win, start and lose screens are of this kind.
class UIPressScreen : public UIScreen {
 public:
  // Set by the template.
  engine::Button* button = nullptr;
  engine::Button* backgroundButton = nullptr;
  engine::RectTransform* titleRectTransform = nullptr;
  engine::Text* titleText = nullptr;

  void Awake() override;
  virtual void ButtonPressed() = 0;
};
