#pragma once

#include "engine/core/component.h"

namespace engine {
class Transform;
}

// The bones gameplay attaches things to: pop-ups appear at the head, the carried stack sits on the
// holder, the collector is mounted on the cleaner holder.
class CharacterArmature : public engine::Component {
 public:
  engine::Transform* Head = nullptr;
  engine::Transform* LeftHand = nullptr;
  engine::Transform* RightHand = nullptr;
  engine::Transform* Holder = nullptr;
  engine::Transform* CleanerHolder = nullptr;
};
