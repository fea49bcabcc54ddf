#include "game/ui/ui_segmented_bar.h"

#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace UISystem {

void UISegmentedBar::Initialize(int max) {
  maxSegments = max;
  UpdateSegments(max);
}

void UISegmentedBar::UpdateSegments(int wanted) {
  if (segments.empty() && segment) {
    if (auto* image = segment->GetComponent<engine::Image>()) segments.push_back(image);
  }
  if (!segmentPrefab || !segmentPanel) return;
  while (static_cast<int>(segments.size()) < wanted) {
    engine::GameObject& copy = scene().Instantiate(*segmentPrefab, &segmentPanel->transform());
    auto* image = copy.GetComponent<engine::Image>();
    if (!image) {
      scene().Destroy(copy);
      return;
    }
    segments.push_back(image);
  }
}

void UISegmentedBar::SetValue(int value) {
  currentValue = value;
  for (int i = 0; i < static_cast<int>(segments.size()); ++i) segments[i]->SetColor(i < value ? fullColor : emptyColor);
}

void UISegmentedBar::UpdateValue(int value) { SetValue(value); }

}  // namespace UISystem
