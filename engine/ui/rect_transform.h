#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

class Canvas;

// An axis-aligned rectangle: position is its bottom-left corner.
struct UiRect {
  glm::vec2 position{0};
  glm::vec2 size{0};

  glm::vec2 min() const { return position; }
  glm::vec2 max() const { return position + size; }
  glm::vec2 center() const { return position + size * 0.5f; }
  float width() const { return size.x; }
  float height() const { return size.y; }
  bool Contains(glm::vec2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x <= position.x + size.x &&
           point.y <= position.y + size.y;
  }
};

enum class RectAxis { Horizontal, Vertical };

// The rectangle of a UI element, laid out against its parent's rectangle. Anchors are fractions
// of the parent rectangle; the element's pivot sits at the anchor reference point (the anchors
// interpolated by the pivot) plus anchoredPosition; its size is the anchors' span plus sizeDelta.
// It drives the x and y of its object's local position; scale and rotation stay the transform's.
//
// Setters place the element's own transform and mark it dirty instead of laying out its subtree
// at once; its canvas lays out the dirty parts of the active tree once per frame (nothing, when
// nothing changed), and reading the world corners lays out what they depend on first. Becoming
// active, going inactive (for its parent's layout group), changing parent and the setters of the
// layout settings on its object (LayoutElement, LayoutGroup, ContentSizeFitter) mark it too.
class RectTransform final : public Component {
 public:
  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  // Moving the object's transform directly (SetPosition, SetParent) moves its anchored position too.
  glm::vec2 anchoredPosition() const;
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  glm::vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
  glm::vec2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (glm::vec2(1) - pivot_); }

  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetAnchoredPosition(glm::vec2 position);
  void SetSizeDelta(glm::vec2 size);
  void SetOffsetMin(glm::vec2 offset);
  void SetOffsetMax(glm::vec2 offset);
  // Keeps the anchors and sets the size along one axis (the pivot stays put).
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors and pivot together, for the usual placements.
  void SetLayout(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition,
                 glm::vec2 sizeDelta);

  // The rectangle in the element's local space (the pivot is the origin).
  UiRect rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  glm::vec2 LocalToNormalized(glm::vec2 local) const;

  RectTransform* parentRect() const;
  // The nearest canvas up the hierarchy, this object included.
  Canvas* canvas() const;

  // Writes the laid-out local position of this element and of every active element below it;
  // returns how many elements it placed.
  int ApplyLayout();
  // Lays out the dirty parts of this subtree (what is clean is not visited); returns how many
  // elements it placed.
  int LayOutIfDirty();
  void MarkLayoutDirty();
  bool layoutDirty() const { return dirty_; }
  bool childLayoutDirty() const { return childDirty_; }  // some element below is dirty
  // Grows every time the element is laid out or marked for it: its rectangle may have changed.
  std::uint32_t layoutVersion() const { return layoutVersion_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  void Changed();
  // Lays out from the highest dirty element among this one and its ancestors.
  void ResolveLayout() const;
  void ApplyOwnPosition();
  glm::vec2 AnchorReference(const RectTransform& parent) const;
  // Takes over a local position that someone else gave the transform since the last layout.
  void SyncFromTransform() const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  mutable glm::vec2 anchoredPosition_{0};
  glm::vec2 sizeDelta_{100, 100};
  mutable glm::vec2 writtenPosition_{0};  // the local x, y the layout last gave the transform
  mutable bool written_ = false;
  bool dirty_ = true;  // its own placement, and so its children's, must be redone
  bool childDirty_ = false;
  std::uint32_t layoutVersion_ = 0;
  // The parent's rectangle, looked up again when the parent changes.
  mutable const Transform* cachedParent_ = nullptr;
  mutable Ref<RectTransform> cachedParentRect_;
};

// The object's rectangle, added when it has none yet (every UI element needs one).
RectTransform& RequireRectTransform(GameObject& object);

}  // namespace engine
