#pragma once

#include "engine/core/component.h"

// A filled disc drawn by the mesh renderer of its object, whose mesh is a polygon of radius 1 in the
// object's x/y plane; the radius is applied as the object's x/y scale, so every disc shares one
// mesh and they draw together.
class RegularPolygon : public engine::Component {
 public:
  float radius = 1;

  void Awake() override;

  void SetRadius(float value);
  // Applies the radius at once.
  void Rebuild();
};
