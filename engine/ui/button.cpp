/*
 * Lets Selectable handle a press or release first, then raises the button's own events.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) onPointerDown.Invoke(event);
}

void Button::OnPointerUp(const PointerEventData& event) {
  // Sampled before the base handler runs, since that may change the pressed state.
  const bool wasPressed = isPressed();
  Selectable::OnPointerUp(event);
  if (wasPressed) onPointerUp.Invoke(event);
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
