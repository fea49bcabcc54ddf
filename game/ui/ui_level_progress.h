#pragma once

#include "engine/core/component.h"

class UIProgressBar;

namespace UISystem {

// The HUD's bar of how much of the house is gone.
class UILevelProgress : public engine::Component {
 public:
  UIProgressBar* progressBar = nullptr;

  void SetProgress(float value);
};

}  // namespace UISystem
