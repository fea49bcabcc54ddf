#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_utility.h"

namespace engine {

void ScrollView::SetViewport(RectTransform* viewport) {
  viewport_ = viewport;
  if (viewport && !viewport->gameObject().GetComponent<RectMask>()) viewport->gameObject().AddComponent<RectMask>();
}

RectTransform& ScrollView::viewRect() const {
  return viewport_ ? *viewport_.Get() : RequireRectTransform(gameObject());
}

bool ScrollView::PointerInView(glm::vec2 screenPoint, const UiCamera* camera, glm::vec2& local) const {
  return ScreenPointToLocalPointInRectangle(viewRect(), screenPoint, camera, local);
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
  // From where the finger went down, so the content stays under it.
  if (!content_ || !PointerInView(event.pressPosition, event.camera, dragStartPointer_)) return;
  dragStartContent_ = content_->anchoredPosition();
  previousContent_ = dragStartContent_;
  velocity_ = glm::vec2(0);
  dragging_ = true;
}

void ScrollView::OnDrag(const PointerEventData& event) {
  glm::vec2 local;
  if (!dragging_ || !content_ || !PointerInView(event.position, event.camera, local)) return;
  content_->SetAnchoredPosition(Stretched(dragStartContent_ + (local - dragStartPointer_) * MovableAxes()));
}

glm::vec2 ScrollView::Stretched(glm::vec2 position) {
  content_->SetAnchoredPosition(position);
  const glm::vec2 inward = OutOfBounds();
  if (!elastic) return position + inward;
  const glm::vec2 view = viewRect().rect().size;
  glm::vec2 shown = position;
  for (int axis = 0; axis < 2; ++axis) {
    const float over = std::abs(inward[axis]);
    if (over == 0 || view[axis] <= 0) continue;
    // The further past the edge, the less the content follows; it never goes a view's length past.
    const float stretch = (1 - 1 / (over * 0.55f / view[axis] + 1)) * view[axis];
    shown[axis] = position[axis] + inward[axis] - std::copysign(stretch, inward[axis]);
  }
  return shown;
}

void ScrollView::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = glm::vec2(0);
}

glm::vec2 ScrollView::OutOfBounds() const {
  const RectTransform& view = viewRect();
  const UiRect viewBounds = view.rect();
  const Transform& viewTransform = view.transform();
  glm::vec2 low(1e30f), high(-1e30f);
  for (const glm::vec3& corner : content_->GetWorldCorners()) {
    // Corners are compared in the viewport's local space, so the box also fits content that is
    // scaled or rotated.
    const glm::vec2 p(viewTransform.InverseTransformPoint(corner));
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  glm::vec2 offset(0);
  for (int axis = 0; axis < 2; ++axis) {
    if (MovableAxes()[axis] == 0) continue;
    const bool smaller = high[axis] - low[axis] <= viewBounds.size[axis];
    if (smaller) {
      // Rest at the left or at the top.
      offset[axis] = axis == 0 ? viewBounds.min().x - low.x : viewBounds.max().y - high.y;
    } else if (low[axis] > viewBounds.min()[axis]) {
      // A viewport spanning 0 to 100 with content from 10 to 250 gives -10, which closes the gap
      // at the low edge.
      offset[axis] = viewBounds.min()[axis] - low[axis];
    } else if (high[axis] < viewBounds.max()[axis]) {
      offset[axis] = viewBounds.max()[axis] - high[axis];
    }
  }
  return offset;
}

void ScrollView::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  if (dragging_) {
    if (dt > 0) velocity_ = (content->anchoredPosition() - previousContent_) / dt;
  } else if (inertia && velocity_ != glm::vec2(0)) {
    velocity_ *= std::pow(decelerationRate, dt);
    if (glm::length(velocity_) < 1) velocity_ = glm::vec2(0);
    content->SetAnchoredPosition(content->anchoredPosition() + velocity_ * dt * MovableAxes());
  }
  // A list laid out again this frame has no true bounds yet; it is kept in bounds from the next one.
  const bool laidOut = !content->layoutDirty() && !content->childLayoutDirty();
  const glm::vec2 inward = laidOut && !dragging_ ? OutOfBounds() : glm::vec2(0);
  if (inward != glm::vec2(0)) {
    // Past an edge: the glide stops and the content springs back, or snaps when not elastic.
    const float share = elastic && dt > 0 ? 1 - std::exp(-dt / std::max(elasticity, 1e-3f)) : 1.0f;
    glm::vec2 step = inward * share;
    for (int axis = 0; axis < 2; ++axis) {
      if (inward[axis] == 0) continue;
      velocity_[axis] = 0;
      if (std::abs(inward[axis] - step[axis]) < 0.5f) step[axis] = inward[axis];
    }
    content->SetAnchoredPosition(content->anchoredPosition() + step);
  }
  previousContent_ = content->anchoredPosition();
}

}  // namespace engine
