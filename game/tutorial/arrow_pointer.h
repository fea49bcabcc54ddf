#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

// A 3D arrow that guides the player. Following, it rides with the player and points from it
// towards the target, shrinking away once the player is close; as a marker it bobs above the
// target, pointing down. The root moves; the child `holder` carries the arrow and is turned and
// pulsed.
class ArrowPointer : public engine::Component {
 public:
  // Set by the template.
  engine::Transform* holder = nullptr;
  engine::Transform* model = nullptr;
  float radius = 5;
  float threshold = 10;
  float speed = 10;
  glm::vec3 offset{0, 1, 0};
  glm::vec3 targetOffset{0, 1, 0};

  engine::Sequence sequence;

  void LateUpdate() override;

  // Following mode: from `parent` towards `target`.
  void Initialize(engine::Transform& parent, engine::Transform& target);
  // Marker mode above `target`, at `targetOffset` or the given offset.
  void Initialize(engine::Transform& target);
  void Initialize(engine::Transform& target, glm::vec3 markerOffset);
  void Return();
  void EnableHolder(bool enable);

  // The followed transform and the target, while they exist.
  engine::Transform* parent() const;
  engine::Transform* target() const;

 private:
  void Pulse();

  engine::Ref<engine::GameObject> parentObject;
  engine::Ref<engine::GameObject> targetObject;
};
