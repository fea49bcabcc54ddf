#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

struct ColorTints {
  glm::vec4 normal{1, 1, 1, 1};
  glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1};
  glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// A control the pointer can press: interactable unless switched off or inside a
// non-interactable canvas group. Its target graphic is tinted by its state.
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, enabled, active, and every canvas group above it allows interaction.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  ColorTints colors;

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  void Awake() override;
  void OnDisable() override;

 protected:
  void RefreshTint();

 private:
  Ref<Graphic> targetGraphic_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
