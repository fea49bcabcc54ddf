#pragma once

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Drags its content inside its viewport, which clips it, and keeps the content covering the
// viewport (content smaller than the viewport rests at its top-left). Dragged past an edge the
// content follows the finger less and less, as a phone list does, and springs back once let go;
// a released drag glides on and slows down. Disabling the component switches scrolling off.
class ScrollView final : public Component, public PointerHandler {
 public:
  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* viewport() const { return viewport_.Get(); }
  // Adds the clipping to the viewport.
  void SetViewport(RectTransform* viewport);

  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  bool elastic = true;              // else the content stops hard at the edges
  float elasticity = 0.08f;         // seconds in which a spring-back covers about two thirds of its way

  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = glm::vec2(0); }

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform& viewRect() const;
  bool PointerInView(glm::vec2 screenPoint, const UiCamera* camera, glm::vec2& local) const;
  // How far the content must move to cover the viewport again.
  glm::vec2 OutOfBounds() const;
  // Where a drag to `position` shows the content: past an edge, only part of the overshoot.
  glm::vec2 Stretched(glm::vec2 position);
  glm::vec2 MovableAxes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  glm::vec2 dragStartPointer_{0};
  glm::vec2 dragStartContent_{0};
  glm::vec2 previousContent_{0};
  glm::vec2 velocity_{0};
  bool dragging_ = false;
};

}  // namespace engine
