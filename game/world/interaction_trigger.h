#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Collider;
}

// The trigger volume of a station, with its marking on the ground.
class InteractionTrigger : public engine::Component {
 public:
  engine::Collider* baseCollider = nullptr;
  engine::GameObject* visual = nullptr;
};
