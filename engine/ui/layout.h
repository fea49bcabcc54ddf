#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/alignment.h"

namespace engine {

class RectTransform;
class Transform;

// Base of the components a layout pass reads: a change of their settings, or enabling or
// disabling one, marks the layout of their rectangle dirty, so the next pass lays it out again.
class LayoutSettings : public Component {
 public:
  void OnEnable() override { MarkLayoutDirty(); }
  void OnDisable() override { MarkLayoutDirty(); }

 protected:
  template <class T>
  void Assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkLayoutDirty();
  }

 private:
  void MarkLayoutDirty();
};

// Size limits a layout group reads for this element; negative values are unset.
class LayoutElement final : public LayoutSettings {
 public:
  float minWidth() const { return minWidth_; }
  float minHeight() const { return minHeight_; }
  float preferredWidth() const { return preferredWidth_; }
  float preferredHeight() const { return preferredHeight_; }
  float flexibleWidth() const { return flexibleWidth_; }
  float flexibleHeight() const { return flexibleHeight_; }
  bool ignoreLayout() const { return ignoreLayout_; }

  void SetMinWidth(float width) { Assign(minWidth_, width); }
  void SetMinHeight(float height) { Assign(minHeight_, height); }
  void SetPreferredWidth(float width) { Assign(preferredWidth_, width); }
  void SetPreferredHeight(float height) { Assign(preferredHeight_, height); }
  void SetPreferredSize(glm::vec2 size) {
    SetPreferredWidth(size.x);
    SetPreferredHeight(size.y);
  }
  void SetFlexibleWidth(float width) { Assign(flexibleWidth_, width); }
  void SetFlexibleHeight(float height) { Assign(flexibleHeight_, height); }
  void SetIgnoreLayout(bool ignore) { Assign(ignoreLayout_, ignore); }

 private:
  float minWidth_ = -1;
  float minHeight_ = -1;
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  float flexibleWidth_ = -1;
  float flexibleHeight_ = -1;
  bool ignoreLayout_ = false;
};

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  friend bool operator==(const Padding&, const Padding&) = default;
};

enum class LayoutDirection { Vertical, Horizontal };

// Lines up its active children one after another, top to bottom or left to right. Children are
// anchored to the top-left corner of the group. Along the line each child takes its preferred
// size, growing by its flexible share when there is room; across the line it fills the group
// when forced to expand, else keeps its preferred size.
class LayoutGroup final : public LayoutSettings {
 public:
  LayoutDirection direction() const { return direction_; }
  const Padding& padding() const { return padding_; }
  float spacing() const { return spacing_; }
  Alignment childAlignment() const { return childAlignment_; }
  bool childControlWidth() const { return childControlWidth_; }
  bool childControlHeight() const { return childControlHeight_; }
  bool childForceExpandWidth() const { return childForceExpandWidth_; }
  bool childForceExpandHeight() const { return childForceExpandHeight_; }

  void SetDirection(LayoutDirection direction) { Assign(direction_, direction); }
  void SetPadding(const Padding& padding) { Assign(padding_, padding); }
  void SetSpacing(float spacing) { Assign(spacing_, spacing); }
  void SetChildAlignment(Alignment alignment) { Assign(childAlignment_, alignment); }
  void SetChildControlWidth(bool control) { Assign(childControlWidth_, control); }
  void SetChildControlHeight(bool control) { Assign(childControlHeight_, control); }
  void SetChildForceExpandWidth(bool expand) { Assign(childForceExpandWidth_, expand); }
  void SetChildForceExpandHeight(bool expand) { Assign(childForceExpandHeight_, expand); }

  void Arrange();
  glm::vec2 preferredSize() const;

 private:
  // Per axis (0 across, 1 down): whether the group sizes its children, and stretches them.
  bool Controls(int axis) const;
  bool Expands(int axis) const;
  // A child's part of the room left over on `axis`.
  float ShareOf(const RectTransform& child, int axis) const;
  glm::vec2 SizeOf(const RectTransform& child, glm::vec2 inner, float room, float flexibleTotal) const;

  LayoutDirection direction_ = LayoutDirection::Vertical;
  Padding padding_;
  float spacing_ = 0;
  Alignment childAlignment_ = Alignment::UpperLeft;
  bool childControlWidth_ = true;
  bool childControlHeight_ = true;
  bool childForceExpandWidth_ = false;
  bool childForceExpandHeight_ = false;
};

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its element to its preferred size on the chosen axes: a scrolled list's content that
// grows with its rows, a speech bubble that wraps its text.
class ContentSizeFitter final : public LayoutSettings {
 public:
  FitMode horizontalFit() const { return horizontalFit_; }
  FitMode verticalFit() const { return verticalFit_; }
  void SetHorizontalFit(FitMode fit) { Assign(horizontalFit_, fit); }
  void SetVerticalFit(FitMode fit) { Assign(verticalFit_, fit); }

  void Fit();

 private:
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

// The size a layout group gives an element when it has room for it: its layout element's
// preferred sizes, else what its own layout group or text label needs, else its current size.
glm::vec2 PreferredSizeOf(const RectTransform& element);
glm::vec2 MinSizeOf(const RectTransform& element);
glm::vec2 FlexibleSizeOf(const RectTransform& element);

// Fits and arranges the enabled content size fitters and layout groups below root (root
// included), parents before children, in the subtrees whose rectangles are marked dirty.
void RunLayoutGroups(Transform& root);

}  // namespace engine
