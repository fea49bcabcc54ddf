/*
 * Grows the row of segments through GrowSegments and colours it by value. Growing does not
 * recolour, so call SetValue after Initialize or UpdateSegments to bring new segments into line.
 */
#include "game/ui/ui_segmented_bar.h"

#include "engine/ui/rect_transform.h"
#include "game/ui/segment_row.h"

namespace UISystem {

void UISegmentedBar::Initialize(int max) {
  maxSegments = max;
  UpdateSegments(max);
}

void UISegmentedBar::UpdateSegments(int wanted) {
  GrowSegments(segments, segment, segmentPrefab, segmentPanel ? &segmentPanel->transform() : nullptr, wanted);
}

void UISegmentedBar::SetValue(int value) {
  currentValue = value;
  ColorSegments(segments, value, fullColor, emptyColor);
}

void UISegmentedBar::UpdateValue(int value) { SetValue(value); }

}  // namespace UISystem
