#pragma once

#include <functional>
#include <string_view>

#include "game/ui/ui_progress_bar.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

// The quest bar of the quest panel: a progress bar with the quest's description, its icon and the
// progress-over-target text; every progress change pulses the bar.
class UIQuest : public UIProgressBar {
 public:
  // Set by the template.
  engine::Text* textBar = nullptr;
  engine::Text* textDescription = nullptr;
  engine::Image* icon = nullptr;

  void Initialize();
  void SetDescription(std::string_view description);
  void SetIcon(const engine::Sprite* sprite);
  void SetBar(std::string_view text);
  void EnableBarText(bool enable);
  void UpdateProgress(float value, bool delayed) override;
  void UpdateProgress(float value, std::function<void()> onCompleted, bool delayed) override;
};
