#pragma once

#include "game/ui/ui_screen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIProgressBar;

// The loading screen: a logo over a background and a bar that glides to the loading progress.
class UILoadScreen : public UIScreen {
 public:
  // Set by the template.
  UIProgressBar* loadingBar = nullptr;
  engine::Image* background = nullptr;
  engine::Image* logo = nullptr;
  engine::Text* loadingText = nullptr;

  void UpdateLoadingProgress(float value);
};
