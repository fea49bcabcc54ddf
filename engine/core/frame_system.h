#pragma once

namespace engine {

class Engine;

// A service the engine drives at fixed points of the frame (input, physics, rendering).
// Systems run in the order they were added.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void OnAdded(Engine& engine) {}                // once, when the engine takes it
  virtual void OnFrameStart(float unscaledDeltaTime) {}  // read input
  virtual void OnFixedStep(float fixedDeltaTime) {}      // after every FixedUpdate of the step
  virtual void OnRender() {}                             // after LateUpdate
};

// Per-engine state that is not driven by the frame (the canvas list, the walkable areas, the
// asset registry). Created by the engine on first use and destroyed with it, after the scene.
// A service type that declares `static constexpr std::size_t kAfterUpdateOrder` is stepped once per
// frame after every Update and before LateUpdate, lower orders first (routines, then tweens).
// One that declares `static constexpr bool kStepsAtFrameEnd = true` is stepped once per frame after
// the deferred destroys, when the frame's changes are all made (the place to write them out).
class EngineService {
 public:
  virtual ~EngineService() = default;
  virtual void OnAfterUpdate() {}
  virtual void OnFrameEnd() {}
};

}  // namespace engine
