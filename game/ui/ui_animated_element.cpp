/*
 * Copies the element's local position, angles and scale as its rest pose; without a rect transform
 * the defaults stay.
 */
#include "game/ui/ui_animated_element.h"

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

void UIAnimatedElement::Initialize() {
  if (!rectTransform) return;
  const engine::Transform& transform = rectTransform->transform();
  originPosition = transform.localPosition();
  originEulers = transform.localEulerAngles();
  originScale = transform.localScale();
}
