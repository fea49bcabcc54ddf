#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/core/frame_system.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/tween/tween_manager.h"

namespace engine {

struct EngineSettings {
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333f;  // most scaled time the physics catches up in one frame
  std::uint64_t seed = 0;
};

// Owns the scene and the services, and runs frames in the documented order:
// input, fixed steps (FixedUpdate, physics), Update, routines, tweens, LateUpdate, rendering,
// deferred destroys. The most recently created engine still alive is the current one.
class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  static Engine* CurrentOrNull();

  Scene& scene() { return *scene_; }
  BlueprintLibrary& blueprints() { return blueprints_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  const EngineSettings& settings() const { return settings_; }
  RoutineScheduler& routines() { return *routines_; }
  TweenManager& tweens() { return *tweens_; }
  double secondsSinceStart() const;

  // The engine keeps the system; systems live until the engine is destroyed, after the scene.
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& added = *system;
    systems_.push_back(std::move(system));
    return added;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& system : systems_) {
      if (auto* match = dynamic_cast<T*>(system.get())) return match;
    }
    return nullptr;
  }

  // Runs one frame lasting frameSeconds of unscaled time.
  void Step(float frameSeconds);

  // Frame-rate wish of the game (-1: as fast as the platform allows); the app loop honours it.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  int vSyncCount() const { return vSyncCount_; }
  void SetVSyncCount(int count) { vSyncCount_ = count; }

  void SetApplicationFocus(bool hasFocus);
  void Quit();  // tells components the application is quitting

 private:
  void RunFixedSteps();

  EngineSettings settings_;
  TimeState time_;
  BlueprintLibrary blueprints_;
  std::vector<std::unique_ptr<FrameSystem>> systems_;
  // Both outlive the scene: its teardown stops routines, and OnDestroy hooks may kill tweens.
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Scene> scene_;
  double fixedAccumulator_ = 0;
  int targetFrameRate_ = -1;
  int vSyncCount_ = 1;
  std::chrono::steady_clock::time_point startTime_;
};

}  // namespace engine
