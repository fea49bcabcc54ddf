#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/blueprint.h"
#include "engine/core/frame_costs.h"
#include "engine/core/frame_system.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/type_slot.h"

namespace engine {

struct EngineSettings {
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333f;  // most scaled time the physics catches up in one frame
  std::uint64_t seed = 0;
};

// Owns the scene, the systems and the per-engine services, and runs frames in the documented
// order: input, fixed steps (FixedUpdate, physics), Update, routines, tweens, LateUpdate,
// rendering, deferred destroys, end of frame. The most recently created engine still alive is the current one;
// the facades (Time, Random, Screen, Input, Camera::main) read it, while components reach their
// own engine through scene().engine().
class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  static Engine* CurrentOrNull();

  Scene& scene() { return *scene_; }
  // Unique among all engines of the run, even one made where an earlier one lived.
  std::uint64_t serial() const { return serial_; }
  BlueprintLibrary& blueprints() { return blueprints_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  const EngineSettings& settings() const { return settings_; }
  double secondsSinceStart() const;
  // This engine's random stream, seeded from its settings; Random reads the current engine's.
  RandomSource& random() { return random_; }
  // Pixels the engine draws into (the window's drawable area, else the default portrait size).
  glm::ivec2 screenSize() const { return screenSize_; }
  void SetScreenSize(glm::ivec2 pixels) { screenSize_ = glm::max(pixels, glm::ivec2(1)); }

  // The engine keeps the system; systems live until the engine is destroyed, after the scene.
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& added = *system;
    systems_.push_back(std::move(system));
    systemSlots_.clear();  // a lookup that found nothing may find this one now
    added.OnAdded(*this);
    return added;
  }
  // The first system of type T (or derived from it), or nullptr; found once, then kept per type.
  template <class T>
  T* GetSystem() const {
    const std::size_t slot = detail::TypeSlot<T>();
    if (slot < systemSlots_.size() && systemSlots_[slot].known) return static_cast<T*>(systemSlots_[slot].system);
    T* found = nullptr;
    for (const auto& system : systems_) {
      if ((found = dynamic_cast<T*>(system.get()))) break;
    }
    if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1);
    systemSlots_[slot] = {found, true};
    return found;
  }

  // The engine's service of type T, made on first use (from the engine when T takes one). A
  // service type with a kAfterUpdateOrder is stepped every frame from then on (see EngineService).
  template <class T>
  T& service() {
    static_assert(std::is_base_of_v<EngineService, T>);
    const std::size_t slot = detail::TypeSlot<T>();
    if (slot >= services_.size()) services_.resize(slot + 1);
    if (!services_[slot]) {
      if constexpr (std::is_constructible_v<T, Engine&>) {
        services_[slot] = std::make_unique<T>(*this);
      } else {
        services_[slot] = std::make_unique<T>();
      }
      if constexpr (requires { T::kAfterUpdateOrder; }) StepAfterUpdate(*services_[slot], T::kAfterUpdateOrder);
      if constexpr (requires { T::kStepsAtFrameEnd; }) frameEnd_.push_back(services_[slot].get());
    }
    return static_cast<T&>(*services_[slot]);
  }
  // The service if it was made already, else nullptr.
  template <class T>
  T* FindService() const {
    const std::size_t slot = detail::TypeSlot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
  }

  // Runs one frame lasting frameSeconds of unscaled time.
  void Step(float frameSeconds);

  // While on, each frame splits its thread's CPU time into physics, update and rendering (a few
  // clock reads per frame); the last frame's split stays readable.
  void SetMeasuringFrameCosts(bool on) { measuringFrameCosts_ = on; }
  bool measuringFrameCosts() const { return measuringFrameCosts_; }
  const FrameCosts& lastFrameCosts() const { return lastFrameCosts_; }

  // Frame-rate wish of the game (-1: as fast as the platform allows); the app loop honours it.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  int vSyncCount() const { return vSyncCount_; }
  void SetVSyncCount(int count) { vSyncCount_ = count; }

  void SetApplicationFocus(bool hasFocus);
  void Quit();  // tells components the application is quitting

 private:
  void RunFixedSteps();
  void StepAfterUpdate(EngineService& service, std::size_t order);

  struct SystemSlot {
    FrameSystem* system = nullptr;
    bool known = false;
  };

  EngineSettings settings_;
  std::uint64_t serial_;
  TimeState time_;
  RandomSource random_;
  glm::ivec2 screenSize_{540, 960};
  BlueprintLibrary blueprints_;
  // Services outlive the systems and the scene: their teardown hooks still reach them.
  std::vector<std::unique_ptr<EngineService>> services_;
  std::vector<std::unique_ptr<FrameSystem>> systems_;
  mutable std::vector<SystemSlot> systemSlots_;
  std::vector<EngineService*> afterUpdate_;  // by their order; a gap is an order not made yet
  std::vector<EngineService*> frameEnd_;     // in the order they were made
  std::unique_ptr<Scene> scene_;
  double fixedAccumulator_ = 0;
  bool measuringFrameCosts_ = false;
  FrameCosts lastFrameCosts_;
  int targetFrameRate_ = -1;
  int vSyncCount_ = 1;
  std::chrono::steady_clock::time_point startTime_;
};

}  // namespace engine
