#include "engine/ui/rect_transform.h"

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_structure.h"

namespace engine {

RectTransform& RequireRectTransform(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
  // Has to come before the anchor changes: a direct move is converted with the anchors that were
  // in force when it was made.
  SyncFromTransform();
  if (anchorMin_ == anchor) return;
  anchorMin_ = anchor;
  Changed();
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
  SyncFromTransform();
  if (anchorMax_ == anchor) return;
  anchorMax_ = anchor;
  Changed();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  SyncFromTransform();
  if (anchorMin_ == min && anchorMax_ == max) return;
  // Both anchors change before one Changed, so the element is not placed with a mix of old and
  // new.
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  SyncFromTransform();
  if (pivot_ == pivot) return;
  pivot_ = pivot;
  Changed();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  SyncFromTransform();  // a move of the transform made before this one gives way to it
  if (anchoredPosition_ == position) return;
  anchoredPosition_ = position;
  Changed();
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
  SyncFromTransform();
  if (sizeDelta_ == size) return;
  sizeDelta_ = size;
  Changed();
}

glm::vec2 RectTransform::anchoredPosition() const {
  SyncFromTransform();
  return anchoredPosition_;
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
  SyncFromTransform();
  // Moves the lower left corner and leaves the upper right in place. Raising the left offset by 10
  // with pivot 0.5 takes 10 off the width and moves the pivot by 5.
  const glm::vec2 change = offset - offsetMin();
  sizeDelta_ -= change;
  anchoredPosition_ += change * (glm::vec2(1) - pivot_);
  Changed();
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  SyncFromTransform();
  // The mirror case: the lower left corner stays, so the pivot moves by its own fraction of the
  // change.
  const glm::vec2 change = offset - offsetMax();
  sizeDelta_ += change;
  anchoredPosition_ += change * pivot_;
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const int i = axis == RectAxis::Horizontal ? 0 : 1;
  const RectTransform* parent = parentRect();
  const float parentSize = parent ? parent->rect().size[i] : 0.0f;
  SyncFromTransform();
  // Takes off what the anchors already stretch. Under a 400 wide parent with anchors 0 and 1, a
  // size of 300 stores -100; with equal anchors it stores 300.
  const float sizeDelta = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  if (sizeDelta_[i] == sizeDelta) return;  // a content size fitter refitting to the same size
  sizeDelta_[i] = sizeDelta;
  Changed();
}

void RectTransform::SetLayout(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition,
                              glm::vec2 sizeDelta) {
  SyncFromTransform();
  if (anchorMin_ == anchorMin && anchorMax_ == anchorMax && pivot_ == pivot && anchoredPosition_ == anchoredPosition &&
      sizeDelta_ == sizeDelta) {
    return;
  }
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
  Changed();
}

RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  if (!parent) return nullptr;
  // An empty result is looked up again on the next call, so a RectTransform added to the parent
  // later is found.
  if (parent != cachedParent_ || !cachedParentRect_) {
    cachedParent_ = parent;
    cachedParentRect_ = parent->gameObject().GetComponent<RectTransform>();
  }
  return cachedParentRect_.Get();
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

UiRect RectTransform::rect() const {
  glm::vec2 size = sizeDelta_;
  // A 400 wide parent with anchors 0.25 and 0.75 and a size delta of 20 gives 200 + 20 = 220.
  if (const RectTransform* parent = parentRect()) size += parent->rect().size * (anchorMax_ - anchorMin_);
  // Local space has its origin at the pivot, so the lower left corner lies at minus pivot times
  // size.
  return {-pivot_ * size, size};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  ResolveLayout();
  const UiRect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.min(), 0}), t.TransformPoint({r.min().x, r.max().y, 0}), t.TransformPoint({r.max(), 0}),
          t.TransformPoint({r.max().x, r.min().y, 0})};
}

glm::vec2 RectTransform::LocalToNormalized(glm::vec2 local) const {
  const UiRect r = rect();
  // A flat axis gives 0 instead of dividing by zero. Points outside the rectangle give values
  // below 0 or above 1.
  return {r.size.x != 0 ? (local.x - r.position.x) / r.size.x : 0.0f,
          r.size.y != 0 ? (local.y - r.position.y) / r.size.y : 0.0f};
}

glm::vec2 RectTransform::AnchorReference(const RectTransform& parent) const {
  const UiRect parentRect = parent.rect();
  // The point an anchored position of zero refers to, in the parent's local space: the pivot's
  // fraction of the way between the anchors.
  return parentRect.position + parentRect.size * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::SyncFromTransform() const {
  const RectTransform* parent = parentRect();
  // Until a position has been written there is nothing to compare the Transform with.
  if (!parent || !written_) return;
  const glm::vec2 current(transform().localPosition());
  if (current == writtenPosition_) return;
  // Turns the move into an anchored position, so the next ApplyOwnPosition reproduces it instead
  // of undoing it.
  anchoredPosition_ = current - AnchorReference(*parent);
  writtenPosition_ = current;
}

void RectTransform::ApplyOwnPosition() {
  const RectTransform* parent = parentRect();
  if (!parent) return;  // a root (a canvas) is placed by whoever owns it
  const glm::vec2 position = AnchorReference(*parent) + anchoredPosition_;
  const glm::vec3 current = transform().localPosition();
  // Layout owns x and y; z is kept as it was set.
  if (current.x != position.x || current.y != position.y) transform().SetLocalPosition({position, current.z});
  writtenPosition_ = position;
  written_ = true;
}

// The element's own placement follows at once (one transform, cheap, and what re-parenting and
// world readers expect); its children and the layout groups around it wait for the layout pass.
void RectTransform::Changed() {
  ApplyOwnPosition();
  MarkLayoutDirty();
}

void RectTransform::MarkLayoutDirty() {
  dirty_ = true;
  // Counts marks as well as finished layouts, so a reader can compare versions to notice either.
  ++layoutVersion_;
  for (RectTransform* up = parentRect(); up && !up->childDirty_; up = up->parentRect()) up->childDirty_ = true;
}

void RectTransform::OnEnable() {
  MarkLayoutDirty();
  MarkUiStructureChanged(*this);
}

void RectTransform::OnDisable() {
  // A layout group above lines up its remaining children again.
  if (RectTransform* parent = parentRect()) parent->MarkLayoutDirty();
  MarkUiStructureChanged(*this);
}

void RectTransform::OnTransformParentChanged() {
  MarkLayoutDirty();
  MarkUiStructureChanged(*this);
}

int RectTransform::ApplyLayout() {
  // Must precede ApplyOwnPosition, which would otherwise overwrite a direct move of the Transform.
  SyncFromTransform();
  ApplyOwnPosition();
  dirty_ = childDirty_ = false;
  ++layoutVersion_;
  int placed = 1;
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    auto* rect = child.GetComponent<RectTransform>();
    // A child without a RectTransform is skipped together with everything below it.
    if (!rect) continue;
    if (child.activeSelf()) {
      placed += rect->ApplyLayout();
    } else {
      rect->dirty_ = true;  // laid out when it becomes active
    }
  }
  return placed;
}

int RectTransform::LayOutIfDirty() {
  // A dirty element places its whole active subtree, since its children depend on its size. With
  // the child mark alone it stays put and the search goes on below.
  if (dirty_) return ApplyLayout();
  if (!childDirty_) return 0;
  childDirty_ = false;
  int placed = 0;
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    if (!child.activeSelf()) continue;  // a hidden child keeps its mark for when it shows
    if (auto* rect = child.GetComponent<RectTransform>()) placed += rect->LayOutIfDirty();
  }
  return placed;
}

void RectTransform::ResolveLayout() const {
  RectTransform* highest = nullptr;
  for (RectTransform* at = const_cast<RectTransform*>(this); at; at = at->parentRect()) {
    // Later matches replace earlier ones, so this ends on the topmost dirty ancestor, whose layout
    // reaches down through its active children. The child mark is not tested, as it may point to
    // another branch.
    if (at->dirty_) highest = at;
  }
  if (highest) highest->ApplyLayout();
}

}  // namespace engine
