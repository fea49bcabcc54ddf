#pragma once

#include <glm/glm.hpp>

namespace engine {

// Size in pixels of what the current engine draws into: the window's drawable area, or the
// default portrait size when no window is open (headless runs and tests).
class Screen {
 public:
  static constexpr glm::ivec2 kDefaultSize{540, 960};

  static int width() { return size().x; }
  static int height() { return size().y; }
  static glm::ivec2 size();
  static void SetSize(glm::ivec2 pixels);
};

}  // namespace engine
