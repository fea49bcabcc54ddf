#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

class ClosedCircle;
class RegularPolygon;

namespace ItemSystem {

// The ground ring of an explosive showing its blast radius: a line ring over a filled disc. Each
// time the area is shown the ring grows in from nothing; it may spin slowly while shown.
class ItemArea : public engine::Component {
 public:
  ClosedCircle* closedCircle = nullptr;
  RegularPolygon* regularPolygon = nullptr;
  float rotationSpeed = 0;  // degrees per second, unscaled time; 0 keeps it still
  float scaleSpeed = 0;     // scale gained per second, unscaled time; 0 shows it at full size at once
  glm::vec3 originEuler{90, 0, 0};

  void OnEnable() override;
  void LateUpdate() override;

  void SetRadius(float value);
};

}  // namespace ItemSystem
