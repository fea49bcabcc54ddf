/*
 * Reaches the transform and scene through the owning object, so a component must be attached
 * before these calls, and passes enable changes to the scene.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

Scene& Component::scene() const { return gameObject_->scene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Scene& owner = scene();
  if (enabled) {
    // Under an inactive object only the flag changes.
    if (gameObject_->activeInHierarchy()) owner.Activate(*this);
  } else {
    owner.Deactivate(*this, false);
  }
}

}  // namespace engine
