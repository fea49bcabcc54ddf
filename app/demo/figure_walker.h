#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/joystick.h"

namespace blastyard::demo {

// Walks its object over the ground as the joystick points (up is away from the camera), turning
// it to face the way it goes, and keeps it on the plot in front of the crates.
class FigureWalker : public engine::Component {
 public:
  static constexpr float kSpeed = 4;          // units per second at full tilt
  static constexpr float kTurnSpeed = 720;    // degrees per second
  static constexpr float kHalfWidth = 5.5f;   // of the walkable plot, around x = 0
  static constexpr float kNearEdge = -3.5f;   // z limits of the plot
  static constexpr float kFarEdge = 3.3f;

  explicit FigureWalker(engine::Joystick& joystick) : joystick_(&joystick) {}

  void Update() override;

 private:
  engine::Ref<engine::Joystick> joystick_;
};

}  // namespace blastyard::demo
