#include "engine/ui/canvas_content.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/shadow.h"

namespace engine {

void CanvasContent::Collect(Canvas& canvas, const UiCamera* camera) {
  items_.clear();
  clips_.clear();
  camera_ = camera;
  Visit(canvas.transform(), 1.0f, -1, true);
}

void CanvasContent::Visit(Transform& transform, float alpha, int clip, bool blocksRaycasts) {
  GameObject& object = transform.gameObject();
  if (!object.activeInHierarchy()) return;
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    if (group->ignoreParentGroups()) {
      alpha = 1;
      blocksRaycasts = true;
    }
    alpha *= group->alpha();
    blocksRaycasts = blocksRaycasts && group->blocksRaycasts();
  }
  if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->enabled()) {
    const auto* shadow = object.GetComponent<Shadow>();
    items_.push_back({graphic, alpha, clip, blocksRaycasts, shadow && shadow->enabled() ? shadow : nullptr});
  }
  if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
    if (const auto* rect = object.GetComponent<RectTransform>()) clip = PushClip(*rect, clip);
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
  high = glm::max(high, low);
  clips_.push_back({low, high - low});
  return static_cast<int>(clips_.size()) - 1;
}

}  // namespace engine
