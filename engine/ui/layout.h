#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/alignment.h"

namespace engine {

class RectTransform;
class Transform;

// Size limits a layout group reads for this element; negative values are unset.
class LayoutElement final : public Component {
 public:
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  bool ignoreLayout = false;
};

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

enum class LayoutDirection { Vertical, Horizontal };

// Lines up its active children one after another, top to bottom or left to right. Children are
// anchored to the top-left corner of the group. Along the line each child takes its preferred
// size, growing by its flexible share when there is room; across the line it fills the group
// when forced to expand, else keeps its preferred size.
class LayoutGroup final : public Component {
 public:
  LayoutDirection direction = LayoutDirection::Vertical;
  Padding padding;
  float spacing = 0;
  Alignment childAlignment = Alignment::UpperLeft;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void Arrange();
  glm::vec2 preferredSize() const;
};

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its element to its preferred size on the chosen axes: a scrolled list's content that
// grows with its rows, a speech bubble that wraps its text.
class ContentSizeFitter final : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fit();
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
