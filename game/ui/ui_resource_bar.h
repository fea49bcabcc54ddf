#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// A counter of the HUD: an icon and a number (the money bar).
class UIResourceBar : public engine::Component {
 public:
  // Set by the template.
  engine::Image* _iconImage = nullptr;
  engine::Text* _amountText = nullptr;

  engine::RectTransform* IconRect() const;
  // A negative amount shows as 0: the HUD never shows a debt.
  void UpdateAmount(int amount);
  void UpdateText(std::string_view text);
  void PopAnimation();

 private:
  engine::Sequence sequence;
};
