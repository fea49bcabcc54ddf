/*
 * Keeps an object's components and its effective active state, and reports changes in either to
 * the scene. Effective state is the object's own flag combined with its parent's effective state,
 * so a change from SetActive or a new parent is worked out here and then pushed down through the
 * children.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) Log::Warning("GameObject : SetLayer : layer {} of '{}' is not in 0..31", layer, name_);
  layer_ = std::clamp(layer, 0, 31);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks, std::size_t typeSlot) {
  component->typeSlot_ = typeSlot;
  Component& added = *component;
  added.gameObject_ = this;
  added.hooks_ = hooks;
  components_.push_back(std::move(component));
  // Told last, once the component has its owner, hooks and slot and is in the list.
  scene_->OnComponentAttached(added);
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool nowActive = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // An unchanged object ends the descent, so its subtree is not visited.
  if (nowActive == activeInHierarchy_) return;
  activeInHierarchy_ = nowActive;
  scene_->OnObjectActivationChanged(*this, nowActive);
  // Hooks may move children in or out on the way: after any shift, go over the children again
  // (those already up to date return at once).
  for (int i = 0; i < transform_.childCount();) {
    Transform* child = transform_.GetChild(i);
    child->gameObject().RefreshActiveInHierarchy();
    i = i < transform_.childCount() && transform_.GetChild(i) == child ? i + 1 : 0;
  }
}

void GameObject::OnParentChanged() {
  // Activation is settled before the scene hears of the new parent.
  RefreshActiveInHierarchy();
  scene_->OnParentChanged(*this);
}

void GameObject::RemoveComponent(const Component& component) {
  std::erase_if(components_, [&component](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

}  // namespace engine
