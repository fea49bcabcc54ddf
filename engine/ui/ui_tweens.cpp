/*
 * Builds tweens of UI values by pairing a getter and a setter of one element and handing both to
 * Tweens::To or Tweens::Punch. The member functions are template arguments, so a new tween needs
 * just one line naming its pair. The element goes along as the first argument, beside the two
 * lambdas that read and write it.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Getter and setter of one element value, as member functions.
template <auto Get, auto Set>
struct Accessor {
  // The lambda holds a plain pointer, so it must not run once the element is destroyed.
  template <class Element>
  static auto Getter(Element& element) {
    return [e = &element] { return (e->*Get)(); };
  }
  // The generic parameter lets one lambda shape serve float, glm::vec2 and glm::vec4 setters.
  template <class Element>
  static auto Setter(Element& element) {
    return [e = &element](auto value) { (e->*Set)(value); };
  }
};

// T comes from the type of end: glm::vec4 for a colour, float for an alpha.
template <auto Get, auto Set, class Element, class T>
Tween ElementTo(Element& element, const T& end, float duration) {
  using A = Accessor<Get, Set>;
  return Tweens::To<T>(element, A::Getter(element), A::Setter(element), end, duration);
}

using AnchoredPosition = Accessor<&RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition>;

}  // namespace

Tween UiTweens::Color(Graphic& graphic, glm::vec4 end, float duration) {
  return ElementTo<&Graphic::color, &Graphic::SetColor>(graphic, end, duration);
}

Tween UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
  return ElementTo<&Graphic::alpha, &Graphic::SetAlpha>(graphic, endAlpha, duration);
}

Tween UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
  return ElementTo<&CanvasGroup::alpha, &CanvasGroup::SetAlpha>(group, endAlpha, duration);
}

Tween UiTweens::FillAmount(Image& image, float end, float duration) {
  return ElementTo<&Image::fillAmount, &Image::SetFillAmount>(image, end, duration);
}

Tween UiTweens::AnchorPos(RectTransform& rect, glm::vec2 end, float duration) {
  return ElementTo<&RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition>(rect, end, duration);
}

Tween UiTweens::PunchAnchorPos(RectTransform& rect, glm::vec2 punch, float duration, int vibrato, float elasticity) {
  // The punch is passed as a glm::vec3 even for a 2D position, so z is filled with 0.
  return Tweens::Punch<glm::vec2>(rect, AnchoredPosition::Getter(rect), AnchoredPosition::Setter(rect),
                                  glm::vec3(punch, 0), duration, vibrato, elasticity);
}

}  // namespace engine
