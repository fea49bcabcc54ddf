#pragma once

#include "engine/core/component.h"

namespace engine {
class LineRenderer;
}

// A ring of line points in the object's x/y plane, starting at the top (0, radius) and closing on
// itself. It draws itself at its first frame; afterwards only SetRadius moves the points.
class ClosedCircle : public engine::Component {
 public:
  int numSegments = 360;
  float radius = 1;

  void Start() override;

  // Once: takes the line renderer of this object and gives it numSegments + 1 points.
  void Initialize();
  void SetRadius(float value);

 private:
  void Build();

  engine::LineRenderer* lineRenderer = nullptr;
  bool isInitialized = false;
};
