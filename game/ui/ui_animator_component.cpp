#include "game/ui/ui_animator_component.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/interpolation.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"

namespace {

// Y is numbered first in both axis lists.
int Component(int axis) { return axis == 0 ? 1 : axis == 1 ? 0 : 2; }

}  // namespace

void UIAnimatorComponent::UIPositionComponent::Update(engine::RectTransform& rect, glm::vec3 origin) const {
  glm::vec3 p = origin;
  // With an origin of 10 and a delta of 2 the element swings between 8 and 12, starting from 12 at
  // time 0.
  p[Component(static_cast<int>(axis))] += positionDelta * std::cos(engine::Time::time() * moveFrequency);
  rect.transform().SetLocalPosition(p);
}

void UIAnimatorComponent::UIScaleComponent::Update(engine::RectTransform& rect) {
  engine::Transform& transform = rect.transform();
  scalingTime = engine::Time::time() * scaleSpeed;
  if (loop) {
    // A target of 1 and a length of 0.2 breathe between 1 and 1.2.
    const float s = targetScale + engine::PingPong(scalingTime, scaleLength);
    transform.SetLocalScale(glm::vec3(s));
    return;
  }
  // This branch only grows: a scale already at or above the target is left alone.
  if (transform.localScale().x < targetScale) {
    transform.SetLocalScale(
        engine::MoveTowards(transform.localScale(), glm::vec3(targetScale), engine::Time::deltaTime() * scaleSpeed));
  }
}

void UIAnimatorComponent::UIRotationComponent::Update(engine::RectTransform& rect, glm::vec3) {
  const int component = Component(static_cast<int>(axis));
  glm::vec3 angles(0);
  if (limitRotation) {
    angles[component] =
        engine::SmoothStep(-rotationAngle, rotationAngle, engine::PingPong(engine::Time::time() * degreesPerSecond, 1));
  } else {
    const float spun = rotation[component] + engine::Time::deltaTime() * degreesPerSecond;
    rotation = glm::vec3(0);
    rotation[component] = spun;
    angles = rotation;
  }
  rect.transform().SetLocalRotation(engine::Euler(angles.x, angles.y, angles.z));
}

void UIAnimatorComponent::Update() {
  if (!rectTransform) return;
  if (PositionComponentEnabled) PositionComponent.Update(*rectTransform, originPosition);
  if (ScaleComponentEnabled) ScaleComponent.Update(*rectTransform);
  if (RotationComponentEnabled) RotationComponent.Update(*rectTransform, originEulers);
}
