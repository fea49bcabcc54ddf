#pragma once

#include "engine/core/component.h"

// Keeps the world as wide on a tall phone as on a 9:16 one: on a narrower screen the camera's
// vertical field of view opens until the horizontal one is that of the reference shape, so the
// stations at the plot's sides stay in view. Wider screens keep the set field of view.
class CameraWidthFit : public engine::Component {
 public:
  float fieldOfView = 55;                // vertical, degrees, at the reference shape and wider
  float referenceAspect = 9.0f / 16.0f;  // width over height

  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }

  // The vertical field of view for a screen of this width over height.
  float FieldOfViewFor(float aspect) const;

 private:
  void Fit();
};
