#pragma once

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// On or off, flipped by a click. onValueChanged is raised only when the value really changes.
// The check graphic is drawn while it is on.
class Toggle final : public Selectable {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);

  void OnPointerClick(const PointerEventData& event) override;

 private:
  void RefreshGraphic();

  Ref<Graphic> graphic_;
  bool isOn_ = false;
};

}  // namespace engine
