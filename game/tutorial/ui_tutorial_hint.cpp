/*
 * Places a mask cut-out and a tapping hand over a given interface rectangle. The public calls turn
 * the rectangle into a point with PointOf, activate the hint and then combine ShowMask and
 * ShowHand as needed. HintOn uses both, MaskOn drops the hand, and HandOn leaves the mask as it
 * was. HintOff ends the hand's loop and restores the default mask size.
 */
#include "game/tutorial/ui_tutorial_hint.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/ui_tweens.h"
#include "game/tutorial/mask_cutout.h"

namespace {

constexpr glm::vec2 kHandStart{0, -300};

}  // namespace

// Screen canvases lay out in pixels, so the rectangle's world point is already its screen point.
glm::vec2 UITutorialHint::PointOf(const engine::RectTransform& rect) const {
  // Taking the rectangle's center rather than its origin keeps the result independent of the
  // pivot.
  const glm::vec3 middle = rect.transform().TransformPoint(glm::vec3(rect.rect().center(), 0));
  const glm::vec2 screen = engine::WorldToScreenPoint(nullptr, middle);
  glm::vec2 local(0);
  engine::ScreenPointToLocalPointInRectangle(engine::RequireRectTransform(gameObject()), screen, nullptr, local);
  return local;
}

void UITutorialHint::SetMaskSize(glm::vec2 size) {
  if (!hintMask) return;
  hintMask->SetSizeDelta(size);
  if (cutout) cutout->MarkGraphicDirty();
}

void UITutorialHint::ShowMask(glm::vec2 at) {
  if (!hintMask) return;
  hintMask->SetAnchoredPosition(at);
  hintMask->gameObject().SetActive(true);
}

void UITutorialHint::ShowHand(glm::vec2 at) {
  // The old loop has to end before the hand is reset, or it would go on moving it.
  StopHand();
  if (!hintHand) return;
  engine::Transform& hand = hintHand->transform();
  hintHand->SetAnchoredPosition(at + kHandStart);
  // A loop stopped in mid-tap can leave the hand at another scale, such as 0.8.
  hand.SetLocalScale(glm::vec3(1));
  hintHand->gameObject().SetActive(true);
  // One round takes 1.7 s: 0.5 in, 0.7 for the tap, 0.5 back. It ends at the position and scale it
  // began with, so the restart shows no jump.
  handSequence =
      engine::Tweens::CreateSequence()
          .Append(engine::UiTweens::AnchorPos(*hintHand, at, 0.5f).SetEase(engine::Ease::Linear))
          .Append(engine::Tweens::Scale(hand, 0.8f, 0.25f).SetEase(engine::Ease::Linear))
          .Append(engine::Tweens::ShakeScale(hand, 0.2f, glm::vec3(0.2f), 10, 0))
          .Append(engine::Tweens::Scale(hand, 1.0f, 0.25f).SetEase(engine::Ease::Linear))
          .Append(engine::UiTweens::AnchorPos(*hintHand, at + kHandStart, 0.5f).SetEase(engine::Ease::Linear))
          .SetLoops(-1, engine::LoopType::Restart)
          .SetTarget(hand.gameObject());
}

void UITutorialHint::StopHand() { handSequence.Kill(); }

// Keeps the current mask size, which is kDefaultMaskSize after a HintOff.
void UITutorialHint::HintOn(engine::RectTransform& rect) {
  const glm::vec2 at = PointOf(rect);
  gameObject().SetActive(true);
  ShowMask(at);
  ShowHand(at);
}

void UITutorialHint::HintOn(engine::RectTransform& rect, glm::vec2 size) {
  SetMaskSize(size);
  HintOn(rect);
}

void UITutorialHint::MaskOn(engine::RectTransform& rect, glm::vec2 size) {
  const glm::vec2 at = PointOf(rect);
  gameObject().SetActive(true);
  StopHand();
  // A hand left over from an earlier HintOn or HandOn would otherwise stay visible.
  if (hintHand) hintHand->gameObject().SetActive(false);
  SetMaskSize(size);
  ShowMask(at);
}

void UITutorialHint::HandOn(engine::RectTransform& rect) {
  const glm::vec2 at = PointOf(rect);
  gameObject().SetActive(true);
  ShowHand(at);
}

void UITutorialHint::HintOff() {
  StopHand();
  gameObject().SetActive(false);
  if (hintMask) hintMask->gameObject().SetActive(false);
  if (hintHand) hintHand->gameObject().SetActive(false);
  // Without this, the next HintOn without a size would inherit the last custom opening.
  SetMaskSize(kDefaultMaskSize);
}
