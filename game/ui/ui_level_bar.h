#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Text;
}

// A caption of the current level.
class UILevelBar : public engine::Component {
 public:
  engine::Text* levelText = nullptr;

  void UpdateLevelText(std::string_view text);
};
