#pragma once

#include <glm/glm.hpp>

#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// One-line tweens of UI values. Like every tween they start from the value the element has when
// the tween starts playing, and die quietly with the element's object.
class UiTweens {
 public:
  static Tween Color(Graphic& graphic, glm::vec4 end, float duration);
  static Tween Fade(Graphic& graphic, float endAlpha, float duration);
  static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
  static Tween FillAmount(Image& image, float end, float duration);
  static Tween AnchorPos(RectTransform& rect, glm::vec2 end, float duration);
  static Tween PunchAnchorPos(RectTransform& rect, glm::vec2 punch, float duration, int vibrato = 10,
                              float elasticity = 1);
};

}  // namespace engine
