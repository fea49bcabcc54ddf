#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/object.h"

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

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Scene;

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
  bool live_ = false;             // between OnEnable and OnDisable
  bool waitingForBuild_ = false;  // added while a blueprint is being built
  bool destroying_ = false;
  int updateSlot_ = -1;
  int lateUpdateSlot_ = -1;
  int fixedUpdateSlot_ = -1;
  std::size_t typeSlot_ = 0;  // of its own type (see GameObject::AddComponent)
};

}  // namespace engine
