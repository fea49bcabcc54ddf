#pragma once

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

// A UI element that animates around its recorded pose: the pose its local position, rotation and
// scale had when Initialize ran.
struct UIAnimatedElement {
  engine::RectTransform* rectTransform = nullptr;
  glm::vec3 originPosition{0};
  glm::vec3 originEulers{0};
  glm::vec3 originScale{1};

  void Initialize();
};
