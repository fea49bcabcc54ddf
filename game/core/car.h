#pragma once

#include "engine/core/component.h"

// The car that brings the player to a mission and takes them away; the level's intro moves it.
class Car : public engine::Component {
 public:
  float speed = 5;  // world units per second
};
