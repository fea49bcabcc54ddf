#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"

namespace engine {

class Engine;

// Told when a component leaves play for good or for a while, so services owning per-component
// state (routines, physics registrations) can drop it.
class ComponentObserver {
 public:
  virtual ~ComponentObserver() = default;
  // The component's object stopped being active in the hierarchy (not a mere disable).
  virtual void OnOwnerDeactivated(Component& component) {}
  virtual void OnComponentDestroyed(Component& component) {}
};

// All live scene objects, in creation order, and the per-frame dispatch of component hooks.
class Scene {
 public:
  explicit Scene(Engine& engine) : engine_(&engine) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Engine& engine() const { return *engine_; }

  GameObject& CreateObject(std::string_view name, Transform* parent = nullptr);

  // Builds the blueprint's hierarchy; Awake and OnEnable of its active components run before this
  // returns, Start before their first Update.
  GameObject& Instantiate(const Blueprint& blueprint, Transform* parent = nullptr);
  GameObject& Instantiate(const Blueprint& blueprint, glm::vec3 position, glm::quat rotation,
                          Transform* parent = nullptr);
  // Looks the blueprint up in the engine's library; logs and returns nullptr when it is unknown.
  GameObject* Instantiate(std::string_view blueprintName, Transform* parent = nullptr);
  // Builds the blueprint, then hands the new root to configure (to set fields of its components,
  // its place, its data) before any Awake or OnEnable of the hierarchy runs; then wakes it.
  using Configure = std::function<void(GameObject& root)>;
  GameObject& Instantiate(const Blueprint& blueprint, Transform* parent, const Configure& configure);
  GameObject* Instantiate(std::string_view blueprintName, Transform* parent, const Configure& configure);

  // Deferred to the end of the frame; children go with their parent, and so does an object attached
  // to a dying one or moved out from under it before the frame ends. Destroying twice does nothing.
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // First component of type T on an active object, in creation order.
  template <class T>
  T* FindFirstObjectOfType() const {
    for (const auto& object : objects_) {
      if (!object->activeInHierarchy() || object->isDestroying()) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out) const {
    for (const auto& object : objects_) {
      if (object->activeInHierarchy() && !object->isDestroying()) object->GetComponents(out);
    }
  }
  GameObject* Find(std::string_view name) const;  // first active object with that name
  // Grows whenever a component is woken on an active object (added, or its object activated):
  // a search for components that found nothing holds while it stands still.
  std::uint64_t wokenVersion() const { return wokenVersion_; }

  std::size_t objectCount() const { return objects_.size(); }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  void AddObserver(ComponentObserver& observer);
  void RemoveObserver(ComponentObserver& observer);

  // Frame phases, called by the engine.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void ProcessDestroys();
  void BroadcastApplicationFocus(bool hasFocus);
  void BroadcastApplicationQuit();
  // Destroys every object, hooks included; afterwards nothing added to the scene wakes up.
  void Close();

 private:
  friend class GameObject;
  friend class Component;

  bool building() const { return buildDepth_ > 0; }
  void FinishBuild();

  // Lifecycle transitions of one component.
  void Activate(Component& component);
  void Deactivate(Component& component, bool ownerDeactivated);
  void OnComponentAttached(Component& component);
  void OnObjectActivationChanged(GameObject& object, bool nowActive);
  void OnParentChanged(GameObject& object);

  void MarkDestroying(GameObject& object);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void RunOnDestroy(Component& component);
  void NotifyDestroyed(Component& component);

  static void RunList(std::vector<Component*>& list, void (Component::*hook)());
  template <class Fn>
  void ForEachLiveComponent(Fn&& fn) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject& object = *objects_[i];
      for (std::size_t c = 0; c < object.components_.size(); ++c) {
        if (object.components_[c]->live_) fn(*object.components_[c]);
      }
    }
  }

  Engine* engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> updateList_;
  std::vector<Component*> lateUpdateList_;
  std::vector<Component*> fixedUpdateList_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> pendingBuild_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<ComponentObserver*> observers_;
  std::vector<GameObject*> dyingSubtree_;  // scratch of DestroyNow, kept for its capacity
  std::uint64_t wokenVersion_ = 0;
  int buildDepth_ = 0;
  bool listsHaveGaps_ = false;
  bool tearingDown_ = false;
};

}  // namespace engine
