#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/routine/wait.h"  // Routine and its waits, for every component

namespace engine {

class Collider;
class GameObject;
class Scene;
class Transform;

// Behaviour attached to a scene object. Hooks run in this order: Awake once (the first time the
// object is active in the hierarchy), OnEnable whenever it becomes enabled and active, Start once
// before its first Update, then Update / LateUpdate / FixedUpdate every frame or step, OnDisable
// when it stops being enabled and active, OnDestroy once. Overrides should not call the base hooks.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object is active in the hierarchy (OnEnable has run, OnDisable has not).
  bool isActiveAndEnabled() const { return live_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Its object was attached to another parent, or moved to another place among its siblings.
  virtual void OnTransformParentChanged() {}

  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}

  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationQuit() {}

  // Routines owned by this component (see engine/routine/routine.h). They stop when this
  // object is deactivated or destroyed, not when the component is merely disabled.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;
  friend void detail::MarkLending(Component&);

  enum Hook : std::uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
  template <class T>
  static constexpr std::uint8_t OverriddenHooks() {
    using Base = void (Component::*)();
    return (std::is_same_v<decltype(&T::Update), Base> ? 0 : kUpdate) |
           (std::is_same_v<decltype(&T::LateUpdate), Base> ? 0 : kLateUpdate) |
           (std::is_same_v<decltype(&T::FixedUpdate), Base> ? 0 : kFixedUpdate);
  }

  GameObject* gameObject_ = nullptr;
  std::uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;          // between OnEnable and OnDisable
  bool waitingForBuild_ = false;  // added while a blueprint is being built
  bool destroying_ = false;
  int updateSlot_ = -1;
  int lateUpdateSlot_ = -1;
  int fixedUpdateSlot_ = -1;
  std::int32_t firstRoutine_ = -1;  // head of this component's routines in the scheduler
  bool lendsRoutines_ = false;      // a member routine of it has run inside another's routine
};

}  // namespace engine
