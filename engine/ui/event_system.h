#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_content.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_camera.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Graphic;

// Routes the primary pointer to the UI at the start of every frame. The pointer comes from a
// source asked at the start of each frame (the input module, wired by the app), or from
// SetPointer before the frame; down and up are used once.
// A click needs the press and the release on the same control (leaving it and coming back in
// between is fine). A drag that starts on a control inside a scrolled list moves the list and
// cancels the control's press.
class UiEventSystem final : public FrameSystem {
 public:
  static constexpr float kDragThreshold = 10;  // pixels before a press becomes a drag

  // The camera world canvases are seen through; it must outlive the system.
  explicit UiEventSystem(const UiCamera& worldCamera) : worldCamera_(&worldCamera) {}

  void SetPointer(const UiPointer& pointer) { pointer_ = pointer; }
  void SetPointerSource(std::function<UiPointer()> source) { pointerSource_ = std::move(source); }
  void OnAdded(Engine& engine) override { engine_ = &engine; }
  void OnFrameStart(float unscaledDeltaTime) override { Process(); }
  void Process();

  // The current press (held, or released this frame) began on an element that catches the
  // pointer. The on-screen joystick ignores such presses.
  bool IsPointerOverUi() const { return pressBeganOnUi_; }
  // Whether an element that catches the pointer lies at a pixel (the on-screen joystick's press test).
  bool IsPointOverUi(glm::vec2 screenPoint) { return Raycast(screenPoint).graphic != nullptr; }
  GameObject* pressedObject() const { return pressed_.Get(); }

  struct Hit {
    Graphic* graphic = nullptr;
    const UiCamera* camera = nullptr;  // of the hit element's canvas
  };
  // The topmost element that catches the pointer at a pixel.
  Hit Raycast(glm::vec2 screenPoint);

 private:
  void Press(const Hit& hit, PointerEventData& event);
  void Move(PointerEventData& event);
  void Release(const Hit& hit, PointerEventData& event);

  Engine* engine_ = nullptr;  // the one it was added to; else the current one
  const UiCamera* worldCamera_;
  std::function<UiPointer()> pointerSource_;
  UiPointer pointer_;
  glm::vec2 previousPosition_{0};
  glm::vec2 pressPosition_{0};
  const UiCamera* pressCamera_ = nullptr;
  Ref<GameObject> pressed_;
  Ref<GameObject> dragged_;
  bool dragging_ = false;
  bool pressBeganOnUi_ = false;
  std::vector<Canvas*> canvases_;
  CanvasContents contents_;
};

}  // namespace engine
