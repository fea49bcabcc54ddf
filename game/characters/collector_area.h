#pragma once

#include <array>
#include <functional>
#include <span>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class Collider;
}
class ClosedCircle;

// The collector's suction circle: every fifth rendered frame, while it is shown, it finds the
// collectables inside its radius and hands them to the collector.
class CollectorArea : public engine::Component {
 public:
  static constexpr int kBufferSize = 100;

  ClosedCircle* closedCircle = nullptr;
  float rotationSpeed = 0;
  float scaleSpeed = 0;
  glm::vec3 originEuler{90, 0, 0};
  float radius = 1;
  std::function<void(std::span<engine::Collider* const> colliders, int count)> OnOverlap;

  void FixedUpdate() override;
  void SetRadius(float value);
  // One query now, whatever the frame.
  void Query();

 private:
  std::array<engine::Collider*, kBufferSize> overlaps{};
};
