#pragma once

#include <glm/glm.hpp>

#include "engine/ui/ui_camera.h"

namespace engine {

// The primary pointer (left mouse button or first touch) as the input reader saw it this frame.
// Position in pixels with the origin at the bottom left; down and up last one frame.
struct UiPointer {
  glm::vec2 position{0};
  bool down = false;
  bool held = false;
  bool up = false;
};

struct PointerEventData {
  glm::vec2 position{0};
  glm::vec2 delta{0};  // since the previous frame
  glm::vec2 pressPosition{0};
  const UiCamera* camera = nullptr;  // the pressed element's canvas camera; nullptr on screen canvases
};

// What a component can receive from the pointer. The pressed object is the first one, from the
// element hit upwards, with a component that handles presses; the dragged object likewise for
// drags. Every enabled handler on that object receives the events.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  // Drags start with the press instead of after the pointer has moved a little.
  virtual bool DragsAtOnce() const { return false; }

  virtual void OnPointerDown(const PointerEventData& event) {}
  virtual void OnPointerUp(const PointerEventData& event) {}
  virtual void OnPointerClick(const PointerEventData& event) {}
  virtual void OnBeginDrag(const PointerEventData& event) {}
  virtual void OnDrag(const PointerEventData& event) {}
  virtual void OnEndDrag(const PointerEventData& event) {}
};

}  // namespace engine
