#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

const LayoutElement* ElementOf(const RectTransform& rect) {
  const auto* element = rect.gameObject().GetComponent<LayoutElement>();
  // A disabled element counts as none at all, so its limits and its ignoreLayout have no effect.
  return element && element->enabled() ? element : nullptr;
}

bool TakesPart(const Transform& child, RectTransform*& rect) {
  rect = child.gameObject().GetComponent<RectTransform>();
  // rect may be set even when the answer is false; callers use it after a true result.
  if (!rect || !child.gameObject().activeSelf()) return false;
  const LayoutElement* element = ElementOf(*rect);
  return !(element && element->ignoreLayout());
}

template <class Fn>
void ForEachLaidOutChild(const Transform& parent, Fn&& fn) {
  for (int i = 0; i < parent.childCount(); ++i) {
    RectTransform* rect = nullptr;
    if (TakesPart(*parent.GetChild(i), rect)) fn(*rect);
  }
}

}  // namespace

void LayoutSettings::MarkLayoutDirty() {
  if (auto* rect = gameObject().GetComponent<RectTransform>()) rect->MarkLayoutDirty();
}

glm::vec2 MinSizeOf(const RectTransform& rect) {
  const LayoutElement* element = ElementOf(rect);
  // Unset limits are negative and read as 0 here, so they neither raise a size nor claim room.
  return {element ? std::max(element->minWidth(), 0.0f) : 0.0f, element ? std::max(element->minHeight(), 0.0f) : 0.0f};
}

glm::vec2 FlexibleSizeOf(const RectTransform& rect) {
  const LayoutElement* element = ElementOf(rect);
  return {element ? std::max(element->flexibleWidth(), 0.0f) : 0.0f,
          element ? std::max(element->flexibleHeight(), 0.0f) : 0.0f};
}

glm::vec2 PreferredSizeOf(const RectTransform& rect) {
  // The current size is the fallback for an element with no enabled group, text or preferred size
  // of its own.
  glm::vec2 size = rect.rect().size;
  const LayoutElement* element = ElementOf(rect);
  const auto* group = rect.gameObject().GetComponent<LayoutGroup>();
  const auto* text = rect.gameObject().GetComponent<Text>();
  if (group && group->enabled()) {
    // A group is measured from its children, and wins over a text on the same object.
    size = group->preferredSize();
  } else if (text && text->enabled()) {
    // A text is as wide as its longest paragraph unless told otherwise, and as tall as its
    // lines wrapped at that width.
    size.x = element && element->preferredWidth() >= 0 ? element->preferredWidth() : text->preferredWidth();
    size.y = text->HeightAtWidth(size.x);
  }
  if (element) {
    // Set sizes override the measured ones axis by axis. For a text with no group, the height
    // above was already measured at this same width.
    if (element->preferredWidth() >= 0) size.x = element->preferredWidth();
    if (element->preferredHeight() >= 0) size.y = element->preferredHeight();
  }
  // The minimum has the last word: preferred 50 with minimum 80 gives 80.
  return glm::max(size, MinSizeOf(rect));
}

void ContentSizeFitter::Fit() {
  RectTransform& self = RequireRectTransform(gameObject());
  // Both axes are measured before either is changed, so setting the width cannot alter the height
  // used.
  const glm::vec2 preferred = PreferredSizeOf(self);
  if (horizontalFit_ == FitMode::PreferredSize) self.SetSizeWithCurrentAnchors(RectAxis::Horizontal, preferred.x);
  if (verticalFit_ == FitMode::PreferredSize) self.SetSizeWithCurrentAnchors(RectAxis::Vertical, preferred.y);
}

glm::vec2 LayoutGroup::preferredSize() const {
  // main indexes the axis the children follow and cross the other one, so one piece of code serves
  // both directions.
  const int main = direction_ == LayoutDirection::Vertical ? 1 : 0;
  const int cross = 1 - main;
  glm::vec2 total(0);
  int count = 0;
  ForEachLaidOutChild(transform(), [&](RectTransform& child) {
    const glm::vec2 size = PreferredSizeOf(child);
    total[main] += size[main];
    total[cross] = std::max(total[cross], size[cross]);
    ++count;
  });
  // Three children of 40 with spacing 10 need 120 + 20 = 140. The max keeps an empty group from
  // subtracting a gap.
  total[main] += spacing_ * static_cast<float>(std::max(count - 1, 0));
  return total + glm::vec2(padding_.left + padding_.right, padding_.top + padding_.bottom);
}

bool LayoutGroup::Controls(int axis) const { return axis == 0 ? childControlWidth_ : childControlHeight_; }
bool LayoutGroup::Expands(int axis) const { return axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_; }

float LayoutGroup::ShareOf(const RectTransform& child, int axis) const {
  const float flexible = FlexibleSizeOf(child)[axis];
  return Expands(axis) ? std::max(flexible, 1.0f) : flexible;
}

glm::vec2 LayoutGroup::SizeOf(const RectTransform& child, glm::vec2 inner, float room, float flexibleTotal) const {
  const int main = direction_ == LayoutDirection::Vertical ? 1 : 0;
  const int cross = 1 - main;
  glm::vec2 size = child.rect().size;
  if (Controls(main)) {
    size[main] =
        PreferredSizeOf(child)[main] + (flexibleTotal > 0 ? room * ShareOf(child, main) / flexibleTotal : 0.0f);
  }
  if (Controls(cross)) {
    const bool fill = Expands(cross) || FlexibleSizeOf(child)[cross] > 0;
    size[cross] = fill ? inner[cross] : std::min(PreferredSizeOf(child)[cross], inner[cross]);
  }
  return size;
}

void LayoutGroup::Arrange() {
  RectTransform& self = RequireRectTransform(gameObject());
  const int main = direction_ == LayoutDirection::Vertical ? 1 : 0;
  const int cross = 1 - main;
  const glm::vec2 inner = self.rect().size - glm::vec2(padding_.left + padding_.right, padding_.top + padding_.bottom);

  float used = 0;
  float flexibleTotal = 0;
  int count = 0;
  ForEachLaidOutChild(transform(), [&](RectTransform& child) {
    used += Controls(main) ? PreferredSizeOf(child)[main] : child.rect().size[main];
    flexibleTotal += Controls(main) ? ShareOf(child, main) : 0.0f;
    ++count;
  });
  used += spacing_ * static_cast<float>(std::max(count - 1, 0));
  const float room = std::max(inner[main] - used, 0.0f);
  const glm::vec2 align = AlignmentFactor(childAlignment_);
  // Distance from the line's start (left, or top) at which the first child begins.
  float cursor = flexibleTotal > 0 ? 0.0f : room * (main == 0 ? align.x : 1.0f - align.y);

  ForEachLaidOutChild(transform(), [&](RectTransform& child) {
    const glm::vec2 size = SizeOf(child, inner, room, flexibleTotal);
    const float crossRoom = inner[cross] - size[cross];
    const float crossStart = crossRoom * (cross == 0 ? align.x : 1.0f - align.y);
    // Offsets of the child's top-left corner from the group's top-left corner, x right and y down.
    glm::vec2 corner;
    corner[main] = cursor;
    corner[cross] = crossStart;
    corner += glm::vec2(padding_.left, padding_.top);
    const glm::vec2 pivot = child.pivot();
    const glm::vec2 anchored(corner.x + size.x * pivot.x, -(corner.y + size.y * (1.0f - pivot.y)));
    child.SetLayout(glm::vec2(0, 1), glm::vec2(0, 1), pivot, anchored, size);
    cursor += size[main] + spacing_;
  });
}

void RunLayoutGroups(Transform& root) {
  if (!root.gameObject().activeInHierarchy()) return;
  // Clean subtrees keep their layout: nothing in them changed since it was made.
  const auto* rect = root.gameObject().GetComponent<RectTransform>();
  // An object without a RectTransform has no marks to test, so its children are still visited.
  if (rect && !rect->layoutDirty() && !rect->childLayoutDirty()) return;
  // The order matters: Fit settles this element's size, Arrange divides that size among the
  // children, and the recursion then lays out each child at its new size.
  if (auto* fitter = root.gameObject().GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
  if (auto* group = root.gameObject().GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange();
  for (int i = 0; i < root.childCount(); ++i) RunLayoutGroups(*root.GetChild(i));
}

}  // namespace engine
