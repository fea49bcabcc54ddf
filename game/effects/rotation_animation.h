#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

// A constant spin about a world axis.
class RotationAnimation : public engine::Component {
 public:
  float speed = 1;  // degrees per second
  glm::vec3 rotationAxis{0, 1, 0};

  void Update() override;
};
