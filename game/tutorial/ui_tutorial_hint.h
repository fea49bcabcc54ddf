#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class MaskCutout;

// Shows the player which button to press: a dark screen with a cut-out framing the button, and a
// hand that taps on it.
class UITutorialHint : public engine::Component {
 public:
  static constexpr glm::vec2 kDefaultMaskSize{300, 300};

  // Set by the template.
  engine::RectTransform* hintMask = nullptr;
  engine::RectTransform* hintHand = nullptr;
  engine::Image* handImage = nullptr;
  MaskCutout* cutout = nullptr;

  engine::Sequence handSequence;

  void HintOn(engine::RectTransform& rect);
  void HintOn(engine::RectTransform& rect, glm::vec2 size);
  void MaskOn(engine::RectTransform& rect, glm::vec2 size);
  void HandOn(engine::RectTransform& rect);
  void HintOff();

 private:
  // Where `rect`'s middle shows, in this hint's rectangle.
  glm::vec2 PointOf(const engine::RectTransform& rect) const;
  void SetMaskSize(glm::vec2 size);
  void ShowMask(glm::vec2 at);
  void ShowHand(glm::vec2 at);
  void StopHand();
};
