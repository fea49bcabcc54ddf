#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "game/ui/ui_screen.h"

namespace engine {
class Transform;
}

class UIUpgradePanel;

// An older screen that buys one test upgrade at a fixed price; nothing in the game flow opens it.
class UIUpgradeScreen : public UIScreen {
 public:
  // Set by the template.
  UIUpgradePanel* testUpgradePanel = nullptr;
  int testPrice = 10;

  void Awake() override;

  void UpgradeTest();
  void ButtonSuccess(engine::Transform& target);
  void ButtonFailed(engine::Transform& target);
  void UpdateUpgradePanel(std::string_view statId);

 private:
  engine::Sequence buttonFeedback;
};
