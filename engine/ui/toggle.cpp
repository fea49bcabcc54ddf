/*
 * Keeps the check graphic's enabled state equal to the toggle's value; a click goes through
 * SetIsOn, which updates the graphic before it calls the listeners.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  RefreshGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  RefreshGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::RefreshGraphic() {
  if (Graphic* check = graphic_.Get()) check->SetEnabled(isOn_);
}

}  // namespace engine
