#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

class ClosedCircle;

// The ring on the ground around a character that carries explosives: it grows in from nothing when
// shown and turns slowly, flat on the ground.
class CharacterArea : public engine::Component {
 public:
  ClosedCircle* closedCircle = nullptr;
  float rotationSpeed = 30;
  float scaleSpeed = 4;
  glm::vec3 originEuler{90, 0, 0};

  void OnEnable() override;
  void LateUpdate() override;
  void SetRadius(float value);
};
