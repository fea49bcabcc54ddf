#pragma once

#include "engine/core/component.h"

// Start-up settings of the game scene: the frame rate the game asks of the engine.
class MainCore : public engine::Component {
 public:
  int frameRate = 60;

  void Awake() override;
};
