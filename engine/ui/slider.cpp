/*
 * Holds a value within a range and shows it by re-anchoring the fill and handle rectangles.
 * Pointer presses and drags become a fraction along the area, then a value, and end in Set like
 * the other value changes. Set constrains, stores, updates the visuals and only then notifies, so
 * a listener already reads the new value.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/ui/rect_utility.h"

namespace engine {

int Slider::axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  // The old value may not fit the new range: 5 becomes 3 when the range turns to 0 to 3, and
  // listeners are told.
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction) {
  direction_ = direction;
  RefreshVisuals();
}

float Slider::Constrained(float value) const {
  // The range may run backwards, but std::clamp needs its low bound first.
  const float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
  value = std::clamp(value, low, high);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  const float constrained = Constrained(value);
  const bool changed = constrained != value_;
  value_ = constrained;
  RefreshVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (minValue_ == maxValue_) return 0;
  // Works for a backwards range too: from 10 to 0, the value 4 gives (4 - 10) / (0 - 10) = 0.6.
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  RefreshVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  RefreshVisuals();
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) FollowPointer(event);
}

void Slider::OnDrag(const PointerEventData& event) {
  if (IsInteractable()) FollowPointer(event);
}

void Slider::FollowPointer(const PointerEventData& event) {
  // The handle moves within its parent (the handle area), else the fill within its own.
  const RectTransform* area = handleRect_ ? handleRect_->parentRect() : fillRect_ ? fillRect_->parentRect() : nullptr;
  if (!area) area = &RequireRectTransform(gameObject());
  glm::vec2 local;
  if (!ScreenPointToLocalPointInRectangle(*area, event.position, event.camera, local)) return;
  const float along = area->LocalToNormalized(local)[axis()];
  SetNormalizedValue(reversed() ? 1.0f - along : along);
}

void Slider::RefreshVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect_.Get()) {
    glm::vec2 min(0), max(1);
    if (reversed()) {
      min[a] = 1.0f - n;
    } else {
      max[a] = n;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    glm::vec2 min(0), max(1);
    // Equal anchors pin the handle to one point on the slider's axis, while its anchors span the
    // other axis. At 0.3 reversed, the fill runs from 0.7 to 1 and the handle sits at 0.7.
    min[a] = max[a] = reversed() ? 1.0f - n : n;
    handle->SetAnchors(min, max);
  }
}

}  // namespace engine
