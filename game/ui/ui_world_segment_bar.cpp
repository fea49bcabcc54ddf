/*
 * Keeps a row of segment images in step with a whole number, either by recolouring them at once or
 * by a sequence that changes one segment after another. The update and refill methods first grow
 * the row to `max`; a smaller `max` leaves it as long as it is. Both animated paths share
 * colorSequence and kill the running one before starting their own, so an emptying and a refill
 * don't work on the same colours together.
 */
#include "game/ui/ui_world_segment_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/segment_row.h"

namespace UISystem {
namespace {

constexpr float kStepGap = 0.05f;
constexpr float kSegmentSeconds = 0.1f;

}  // namespace

void UIWorldSegmentBar::Awake() {
  if (mainBar) baseLocalPosition = mainBar->transform().localPosition();
}

engine::Transform* UIWorldSegmentBar::face() const { return mainBar ? &mainBar->transform() : nullptr; }

void UIWorldSegmentBar::UpdateSegments(int maxSegments) {
  GrowSegments(segments, segment, segmentPrefab, segmentBar ? &segmentBar->transform() : nullptr, maxSegments);
}

void UIWorldSegmentBar::SetValue(int value) {
  currentValue = value;
  ColorSegments(segments, value, fullColor, emptyColor);
}

void UIWorldSegmentBar::SetValueAnimated(int value) {
  colorSequence.Kill();
  currentValue = value;
  // A value outside the row is set without animation, which keeps the indexing below within the
  // segments.
  if (value < 0 || value > segmentCount()) {
    SetValue(value);
    return;
  }
  for (int i = 0; i < value; ++i) segments[i]->SetColor(fullColor);
  colorSequence = engine::Tweens::CreateSequence().SetTarget(gameObject());
  float gap = 0;
  // Empties from the far end. Each gap follows the previous tween and is longer than the last:
  // with 5 segments and a value of 2, segments 4, 3 and 2 start at 0, 0.15 and 0.35 s, and the row
  // is done at 0.45 s.
  for (int i = segmentCount() - 1; i >= value; --i) {
    colorSequence.AppendInterval(gap).Append(
        engine::UiTweens::Color(*segments[i], emptyColor, kSegmentSeconds).SetEase(engine::Ease::Linear));
    gap += kStepGap;
  }
}

void UIWorldSegmentBar::RefillValue(int value, int max, std::function<void()> onCompleted) {
  if (segmentCount() < max) UpdateSegments(max);
  currentValue = value;
  colorSequence.Kill();
  colorSequence = engine::Tweens::CreateSequence().SetTarget(gameObject());
  float gap = 0;
  for (int i = 0; i < value && i < segmentCount(); ++i) {
    colorSequence.AppendInterval(gap).Append(
        engine::UiTweens::Color(*segments[i], fullColor, kSegmentSeconds).SetEase(engine::Ease::Linear));
    gap += kStepGap;
  }
  // Appended last, so it comes after the final segment has filled; with a value of 0 no segment
  // goes before it.
  colorSequence.AppendCallback([onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
  });
}

void UIWorldSegmentBar::Shake() {
  if (!mainBar) return;
  engine::Transform& bar = mainBar->transform();
  engine::Tweens::CreateSequence()
      .Append(engine::Tweens::Scale(bar, 0.6f, 0.2f).SetEase(engine::Ease::Linear))
      .Append(engine::Tweens::Scale(bar, 1.2f, 0.2f).SetEase(engine::Ease::Linear))
      .Append(engine::Tweens::Scale(bar, 1.0f, 0.2f).SetEase(engine::Ease::Linear))
      .SetTarget(bar.gameObject());
}

void UIWorldSegmentBar::EnableBar(bool enable) { ShowOrHideLater(enable); }

void UIWorldSegmentBar::UpdateValue(int value, int max) {
  if (segmentCount() < max) UpdateSegments(max);
  SetValue(value);
}

void UIWorldSegmentBar::UpdateValueAnimated(int value, int max) {
  // A hidden bar takes its colours at once, and no sequence is started for it.
  if (!gameObject().activeInHierarchy()) {
    UpdateValue(value, max);
    return;
  }
  if (segmentCount() < max) UpdateSegments(max);
  SetValueAnimated(value);
}

}  // namespace UISystem
