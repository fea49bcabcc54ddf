/*
 * Keeps the pressed and interactable flags and shows them as a tint on the target graphic. Each
 * change of a flag ends in RefreshTint, which picks the colour afresh from both.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
  RefreshTint();
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && EffectiveGroupState(gameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // Back to white, or the old graphic would keep the last state's colour.
  if (Graphic* old = targetGraphic_.Get()) old->SetStateTint(glm::vec4(1));
  targetGraphic_ = graphic;
  RefreshTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  pressed_ = IsInteractable();
  RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  RefreshTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  RefreshTint();
}

void Selectable::RefreshTint() {
  Graphic* graphic = targetGraphic_.Get();
  if (!graphic) return;
  // Disabled wins over pressed.
  graphic->SetStateTint(!interactable_ ? colors.disabled : pressed_ ? colors.pressed : colors.normal);
}

}  // namespace engine
