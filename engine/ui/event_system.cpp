#include "engine/ui/event_system.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_order.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_utility.h"

namespace engine {

namespace {

enum class Role { Press, Drag };

bool Handles(const PointerHandler& handler, Role role) {
  return role == Role::Press ? handler.HandlesPress() : handler.HandlesDrag();
}

// Calls fn on every live handler of the role on the object. Indexing, because a handler may add
// components while it runs.
template <class Fn>
void Send(GameObject* object, Role role, Fn&& fn) {
  if (!object) return;
  for (std::size_t i = 0; i < object->components().size(); ++i) {
    Component* component = object->components()[i].get();
    auto* handler = dynamic_cast<PointerHandler*>(component);
    if (handler && component->isActiveAndEnabled() && Handles(*handler, role)) fn(*handler);
  }
}

bool HasHandler(GameObject& object, Role role) {
  bool found = false;
  Send(&object, role, [&](PointerHandler&) { found = true; });
  return found;
}

// The first object from the hit element upwards with a handler of the role.
GameObject* HandlerObject(const Graphic* graphic, Role role) {
  if (!graphic) return nullptr;
  for (Transform* t = &graphic->transform(); t; t = t->parent()) {
    if (HasHandler(t->gameObject(), role)) return &t->gameObject();
  }
  return nullptr;
}

bool DragsAtOnce(GameObject* object) {
  bool atOnce = false;
  Send(object, Role::Drag, [&](PointerHandler& handler) { atOnce = atOnce || handler.DragsAtOnce(); });
  return atOnce;
}

}  // namespace

UiEventSystem::Hit UiEventSystem::Raycast(glm::vec2 screenPoint) {
  canvases_.clear();
  if (Engine* engine = engine_ ? engine_ : Engine::CurrentOrNull())
    LayOutRootCanvases(*engine, *worldCamera_, canvases_);
  for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
    const UiCamera* camera = CanvasCamera(*canvas, *worldCamera_);
    CanvasContent& content = contents_.For(**canvas);
    content.Collect(**canvas, camera);
    const auto& items = content.items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      if (!item->graphic->raycastTarget() || !item->blocksRaycasts) continue;
      if (item->clip >= 0 && !content.clips()[static_cast<std::size_t>(item->clip)].Contains(screenPoint)) continue;
      glm::vec2 local;
      if (ScreenPointToLocalPointInRectangle(item->graphic->rectTransform(), screenPoint, camera, local) &&
          item->graphic->Raycast(local)) {
        return {item->graphic, camera};
      }
    }
  }
  return {};
}

void UiEventSystem::Process() {
  // Laid out every frame, not only for a press: what game code reads of the interface (where a
  // button is) is then current in runs without a renderer too. Only changed parts are laid out.
  canvases_.clear();
  if (Engine* engine = engine_ ? engine_ : Engine::CurrentOrNull())
    LayOutRootCanvases(*engine, *worldCamera_, canvases_);
  if (pointerSource_) pointer_ = pointerSource_();
  const UiPointer pointer = pointer_;
  pointer_.down = pointer_.up = false;
  if (!pointer.down && !pointer.held && !pointer.up) pressBeganOnUi_ = false;

  // Only presses and releases need to know what lies under the pointer.
  const Hit hit = pointer.down || pointer.up ? Raycast(pointer.position) : Hit{};
  PointerEventData event;
  event.position = pointer.position;
  event.delta = pointer.position - previousPosition_;
  previousPosition_ = pointer.position;

  if (pointer.down) Press(hit, event);
  event.pressPosition = pressPosition_;
  event.camera = pressCamera_;
  if (pointer.held || pointer.up) Move(event);
  if (pointer.up) Release(hit, event);
}

void UiEventSystem::Press(const Hit& hit, PointerEventData& event) {
  pressPosition_ = event.position;
  pressCamera_ = hit.camera;
  pressBeganOnUi_ = hit.graphic != nullptr;
  pressed_ = HandlerObject(hit.graphic, Role::Press);
  dragged_ = HandlerObject(hit.graphic, Role::Drag);
  dragging_ = false;
  event.pressPosition = pressPosition_;
  event.camera = pressCamera_;
  Send(pressed_.Get(), Role::Press, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
  if (DragsAtOnce(dragged_.Get())) {
    dragging_ = true;
    Send(dragged_.Get(), Role::Drag, [&](PointerHandler& handler) { handler.OnBeginDrag(event); });
  }
}

void UiEventSystem::Move(PointerEventData& event) {
  if (!dragged_) return;
  if (!dragging_ && glm::length(event.position - pressPosition_) >= kDragThreshold) {
    dragging_ = true;
    if (pressed_ != dragged_) {
      // The drag belongs to something further up (a scrolled list): the press is over.
      Send(pressed_.Get(), Role::Press, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
      pressed_ = nullptr;
    }
    Send(dragged_.Get(), Role::Drag, [&](PointerHandler& handler) { handler.OnBeginDrag(event); });
  }
  if (dragging_ && event.delta != glm::vec2(0)) {
    Send(dragged_.Get(), Role::Drag, [&](PointerHandler& handler) { handler.OnDrag(event); });
  }
}

void UiEventSystem::Release(const Hit& hit, PointerEventData& event) {
  GameObject* pressed = pressed_.Get();
  Send(pressed, Role::Press, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
  if (pressed && HandlerObject(hit.graphic, Role::Press) == pressed) {
    Send(pressed, Role::Press, [&](PointerHandler& handler) { handler.OnPointerClick(event); });
  }
  if (dragging_) Send(dragged_.Get(), Role::Drag, [&](PointerHandler& handler) { handler.OnEndDrag(event); });
  pressed_ = nullptr;
  dragged_ = nullptr;
  dragging_ = false;
}

}  // namespace engine
