#pragma once

#include "engine/core/component.h"

// Keeps a portrait-first screen canvas readable in any window: a portrait window is laid out
// across its width (always 1080 units wide), a landscape one along its height (1080 units tall),
// so a text shows at the same pixel size whichever way the phone is held.
class CanvasOrientationMatch : public engine::Component {
 public:
  void Awake() override { Match(); }
  void Update() override { Match(); }

 private:
  void Match();
};
