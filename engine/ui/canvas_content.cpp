/*
 * Flattens a canvas's transform tree into a list of drawable items and a list of clip rectangles.
 * Collect either walks the tree through Visit or, when canvas and structure version match the last
 * walk, only recomputes the clips from the saved mask sources. Visit passes alpha, clip index and
 * raycast blocking down by value, so siblings do not affect each other. CanvasContents keeps one
 * such collector per canvas.
 */
#include "engine/ui/canvas_content.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/shadow.h"
#include "engine/ui/ui_structure.h"

namespace engine {

void CanvasContent::Collect(Canvas& canvas, const UiCamera* camera) {
  camera_ = camera;
  const std::uint64_t version = canvas.scene().engine().service<UiStructure>().version;
  walked_ = collected_ != &canvas || collectedVersion_ != version;
  if (!walked_) {
    // The same elements in the same order; only where the masks are may have changed.
    clips_.clear();
    // Replayed in the order of the walk, so each clip gets its old index back and the indices
    // stored in items_ stay valid; a parent also precedes its children.
    for (const ClipSource& source : clipSources_) PushClip(*source.rect, source.parent);
    return;
  }
  items_.clear();
  clips_.clear();
  clipSources_.clear();
  Visit(canvas.transform(), 1.0f, -1, true);
  collected_ = &canvas;
  collectedVersion_ = version;
}

void CanvasContent::Visit(Transform& transform, float alpha, int clip, bool blocksRaycasts) {
  GameObject& object = transform.gameObject();
  // Returning here skips the whole subtree.
  if (!object.activeInHierarchy()) return;
  // One pass over the components: exact types for the final classes, a cast for graphics.
  const CanvasGroup* group = nullptr;
  const Shadow* shadow = nullptr;
  const RectMask* mask = nullptr;
  const RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;
  for (const auto& component : object.components()) {
    Component* c = component.get();
    const std::type_info& type = typeid(*c);
    if (type == typeid(RectTransform)) {
      rect = static_cast<const RectTransform*>(c);
    } else if (type == typeid(CanvasGroup)) {
      group = static_cast<const CanvasGroup*>(c);
    } else if (type == typeid(Shadow)) {
      shadow = static_cast<const Shadow*>(c);
    } else if (type == typeid(RectMask)) {
      mask = static_cast<const RectMask*>(c);
    } else if (!graphic) {
      graphic = dynamic_cast<Graphic*>(c);
    }
  }
  if (group && group->enabled()) {
    // Under a parent alpha of 0.5, a group with alpha 0.5 yields 0.25, or 0.5 when it ignores its
    // parents.
    if (group->ignoreParentGroups()) {
      alpha = 1;
      blocksRaycasts = true;
    }
    alpha *= group->alpha();
    blocksRaycasts = blocksRaycasts && group->blocksRaycasts();
  }
  if (graphic && graphic->enabled()) {
    items_.push_back({graphic, alpha, clip, blocksRaycasts, shadow && shadow->enabled() ? shadow : nullptr});
  }
  // Handled after the graphic was added, so a mask clips its descendants but not the graphic on
  // its own object.
  if (mask && mask->enabled() && rect) {
    clipSources_.push_back({rect, clip});
    clip = PushClip(*rect, clip);
  }
  for (int i = 0; i < transform.childCount(); ++i) Visit(*transform.GetChild(i), alpha, clip, blocksRaycasts);
}

int CanvasContent::PushClip(const RectTransform& rect, int parentClip) {
  glm::vec2 low(1e30f), high(-1e30f);
  for (const glm::vec3& corner : rect.GetWorldCorners()) {
    const glm::vec2 pixel = WorldToScreenPoint(camera_, corner);
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  if (parentClip >= 0) {
    low = glm::max(low, clips_[parentClip].min());
    high = glm::min(high, clips_[parentClip].max());
  }
  // Disjoint masks collapse to an empty rectangle instead of a negative size: low 150 and high 100
  // become 150 and 150.
  high = glm::max(high, low);
  clips_.push_back({low, high - low});
  return static_cast<int>(clips_.size()) - 1;
}

CanvasContent& CanvasContents::For(Canvas& canvas) {
  for (Entry& entry : entries_) {
    if (entry.canvas == &canvas) return *entry.content;
  }
  // Entries whose canvas is gone are dropped only when a new one is added. Contents sit behind
  // unique_ptr, so returned references survive the vector moving its entries.
  std::erase_if(entries_, [](const Entry& entry) { return !entry.canvas; });
  return *entries_.emplace_back(Entry{&canvas, std::make_unique<CanvasContent>()}).content;
}

}  // namespace engine
