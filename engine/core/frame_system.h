#pragma once

namespace engine {

// A service the engine drives at fixed points of the frame (input, physics, rendering).
// Systems run in the order they were added.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void OnFrameStart(float unscaledDeltaTime) {}  // read input
  virtual void OnFixedStep(float fixedDeltaTime) {}      // after every FixedUpdate of the step
  virtual void OnRender() {}                             // after LateUpdate
};

}  // namespace engine
