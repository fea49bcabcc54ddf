#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

enum class PointerEventType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Raises callbacks for chosen pointer events on its object, beside any control on it
// (a screen that reacts when a button is pressed rather than clicked).
class EventTrigger final : public Component, public PointerHandler {
 public:
  UiEvent<const PointerEventData&>& Entry(PointerEventType type) { return entries_[static_cast<int>(type)]; }
  const UiEvent<const PointerEventData&>& Entry(PointerEventType type) const {
    return entries_[static_cast<int>(type)];
  }

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override;
  void OnPointerDown(const PointerEventData& event) override { Entry(PointerEventType::PointerDown).Invoke(event); }
  void OnPointerUp(const PointerEventData& event) override { Entry(PointerEventType::PointerUp).Invoke(event); }
  void OnPointerClick(const PointerEventData& event) override { Entry(PointerEventType::PointerClick).Invoke(event); }
  void OnBeginDrag(const PointerEventData& event) override { Entry(PointerEventType::BeginDrag).Invoke(event); }
  void OnDrag(const PointerEventData& event) override { Entry(PointerEventType::Drag).Invoke(event); }
  void OnEndDrag(const PointerEventData& event) override { Entry(PointerEventType::EndDrag).Invoke(event); }

 private:
  std::array<UiEvent<const PointerEventData&>, 6> entries_;
};

}  // namespace engine
