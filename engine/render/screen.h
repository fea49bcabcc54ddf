#pragma once

#include <glm/glm.hpp>

namespace engine {

// Size in pixels of what the game draws into: the window's drawable area, or the default
// portrait size when no window is open (headless runs and tests).
class Screen {
 public:
  static constexpr glm::ivec2 kDefaultSize{540, 960};

  static int width() { return size_.x; }
  static int height() { return size_.y; }
  static glm::ivec2 size() { return size_; }
  static void SetSize(glm::ivec2 pixels) { size_ = glm::max(pixels, glm::ivec2(1)); }

 private:
  static inline glm::ivec2 size_ = kDefaultSize;
};

}  // namespace engine
