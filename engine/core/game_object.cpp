#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
  Component& added = *component;
  added.gameObject_ = this;
  added.hooks_ = hooks;
  components_.push_back(std::move(component));
  scene_->OnComponentAttached(added);
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool nowActive = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (nowActive == activeInHierarchy_) return;
  activeInHierarchy_ = nowActive;
  scene_->OnObjectActivationChanged(*this, nowActive);
  for (int i = 0; i < transform_.childCount(); ++i) transform_.GetChild(i)->gameObject().RefreshActiveInHierarchy();
}

void GameObject::RemoveDestroyedComponents() {
  std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->destroying_; });
}

}  // namespace engine
