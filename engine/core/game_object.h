#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_slot.h"

namespace engine {

class Scene;

// A named node of the scene: a transform, an active flag, a physics layer and components.
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer);  // 0..31; out-of-range values are clamped

  // Destroy() has been called; the object still exists until the end of the frame.
  bool isDestroying() const { return destroying_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::OverriddenHooks<T>(), detail::TypeSlot<T>());
    return added;
  }

  // A final component type is matched by its type slot, without a dynamic_cast per component:
  // layout and drawing ask for rectangles, labels and layout settings many times per frame.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (component->destroying_) continue;
      if constexpr (std::is_final_v<T>) {
        if (component->typeSlot_ == detail::TypeSlot<std::remove_cv_t<T>>()) return static_cast<T*>(component.get());
      } else if (auto* match = dynamic_cast<T*>(component.get())) {
        return match;
      }
    }
    return nullptr;
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_) out.push_back(match);
    }
  }
  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (int i = 0; i < transform_.childCount(); ++i) {
      if (T* found = transform_.GetChild(i)->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (int i = 0; i < transform_.childCount(); ++i) {
      transform_.GetChild(i)->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  std::span<const std::unique_ptr<Component>> components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;

  void Attach(std::unique_ptr<Component> component, std::uint8_t hooks, std::size_t typeSlot);
  void RefreshActiveInHierarchy();
  void OnParentChanged();
  void RemoveComponent(const Component& component);

  Scene* scene_;
  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool destroyed_ = false;  // its destroy has run (hooks over); the memory goes at the end of the pass
};

}  // namespace engine
