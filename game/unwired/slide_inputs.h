#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/component.h"

// A finger or mouse drag: while the pointer is held it reports how far it has moved from where it
// went down (in screen pixels), and zero when it is let go.
class SlideInputs : public engine::Component {
 public:
  std::function<void(glm::vec3)> OnMove;
  bool inputsEnabled = true;

  void EnableInputs(bool enable) { inputsEnabled = enable; }
  void Update() override;

 private:
  glm::vec2 _startTouchPosition{0};
  glm::vec2 _touchedPosition{0};
};
