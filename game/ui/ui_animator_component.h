#pragma once

#include <glm/glm.hpp>

#include "game/ui/ui_animated_element.h"

namespace engine {
class RectTransform;
}

// One UI element's self-running motion: a cosine bob along an axis, a breathing or growing scale
// and a swing or spin, each channel on its own switch, around the pose recorded by Initialize.
struct UIAnimatorComponent : UIAnimatedElement {
  enum class PositionAxis { Y = 0, X = 1, Z = 2 };
  enum class RotationAxis { Y = 0, X = 1, Z = 2 };

  struct UIPositionComponent {
    float positionDelta = 1;  // local units
    float moveFrequency = 1;  // radians per second of game time
    PositionAxis axis = PositionAxis::Y;
    void Update(engine::RectTransform& rectTransform, glm::vec3 originPosition) const;
  };
  struct UIScaleComponent {
    bool loop = true;
    float scaleSpeed = 1;
    float scaleLength = 1;
    float targetScale = 1;
    void Update(engine::RectTransform& rectTransform);

   private:
    float scalingTime = 0;
    float scalingElapsed = 0;
  };
  struct UIRotationComponent {
    float degreesPerSecond = 1;
    float rotationAngle = 45;
    bool limitRotation = false;
    RotationAxis axis = RotationAxis::Y;
    void Update(engine::RectTransform& rectTransform, glm::vec3 originEulers);

   private:
    glm::vec3 rotation{0};
  };

  bool PositionComponentEnabled = false;
  UIPositionComponent PositionComponent;
  bool ScaleComponentEnabled = false;
  UIScaleComponent ScaleComponent;
  bool RotationComponentEnabled = false;
  UIRotationComponent RotationComponent;

  void Update();
};
