#pragma once

#include "engine/core/component.h"

namespace engine {
class Animator;
}

// Picks one of an animator's variants at the first frame: its integer parameter "anim" = type.
class PlayAnim : public engine::Component {
 public:
  int type = 0;

  void Start() override;

 private:
  engine::Animator* an = nullptr;
};
