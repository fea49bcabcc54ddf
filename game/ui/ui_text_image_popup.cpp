/*
 * Moves an icon with an optional text across the screen in one of two ways. MoveSequence takes
 * points in anchored coordinates and flies two straight legs with tweens. Initialize and MoveTo
 * take world points, project them into parentRectTransform and follow a curve in MoveRoutine.
 * Either way the popup does not hide itself at the end; that is left to the callback, so
 * parentRectTransform and the callback should be in place before a flight.
 */
#include "game/ui/ui_text_image_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/game_camera.h"

void UITextImagePopup::Awake() { rectTransform = &engine::RequireRectTransform(gameObject()); }

engine::RectTransform& UITextImagePopup::RectTransform() const {
  // Looks the component up when Awake has not yet stored it, so callers can position a popup
  // early.
  return rectTransform ? *rectTransform : engine::RequireRectTransform(gameObject());
}

void UITextImagePopup::UpdateAmount(int amount) {
  char digits[16];
  // The longest int, -2147483648, takes 11 characters, so 16 are enough; the end pointer gives the
  // length.
  const auto end = fmt::format_to_n(digits, sizeof digits, "{}", amount).out;
  UpdateText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void UITextImagePopup::UpdateText(std::string_view text) {
  if (_amountText) _amountText->SetText(text);
}

void UITextImagePopup::UpdateIcon(const engine::Sprite* sprite) {
  if (_iconImage) _iconImage->SetSprite(sprite);
}

void UITextImagePopup::PopAnimation() {
  engine::Tweens::CreateSequence()
      .Append(engine::Tweens::Scale(transform(), 1.1f, 0.1f).SetEase(engine::Ease::Linear))
      .Append(engine::Tweens::Scale(transform(), 1.0f, 0.1f).SetEase(engine::Ease::Linear))
      .SetTarget(gameObject());
}

void UITextImagePopup::MoveSequence(glm::vec2 firstPoint, glm::vec2 endPoint,
                                    std::function<void(UITextImagePopup&)> OnCompeted) {
  // An earlier flight would keep writing the same anchored position, so it is stopped first.
  moveSequence.Kill();
  PopAnimation();
  // The random second leg makes icons launched together arrive one after another; with the first
  // leg of 0.2 s a flight lasts 0.4 to 0.7 s.
  const float duration = engine::Random::Range(0.2f, 0.5f);
  engine::RectTransform& rect = RectTransform();
  moveSequence = engine::Tweens::CreateSequence()
                     .Append(engine::UiTweens::AnchorPos(rect, firstPoint, 0.2f).SetEase(engine::Ease::Linear))
                     .Append(engine::UiTweens::AnchorPos(rect, endPoint, duration).SetEase(engine::Ease::Linear))
                     .SetTarget(gameObject())
                     .AppendCallback([this, OnCompeted = std::move(OnCompeted)] {
                       // The popup passes itself along, so one handler can serve many popups and
                       // know which to put back in the pool.
                       if (OnCompeted) OnCompeted(*this);
                     });
}

void UITextImagePopup::Initialize(glm::vec3 startPosition, glm::vec3 endPosition, std::function<void()> callback) {
  MoveTo(startPosition, endPosition, std::move(callback));
}

bool UITextImagePopup::LocalPointOf(glm::vec3 worldPoint, glm::vec2& local) const {
  const engine::Camera* camera = GameMainCamera();
  // On this early exit local keeps the caller's value, so the result must be checked or local set
  // beforehand.
  if (!camera || !parentRectTransform) return false;
  const glm::vec3 screen = camera->WorldToScreenPoint(worldPoint);
  return engine::ScreenPointToLocalPointInRectangle(*parentRectTransform, glm::vec2(screen), nullptr, local);
}

void UITextImagePopup::MoveTo(glm::vec3 startPosition, glm::vec3 endPosition, std::function<void()> callback) {
  glm::vec2 start(0), end(0);
  // The start has to be set before the routine runs, which reads it back as its first point. With
  // no camera or parent the popup leaves from where it is and heads for (0, 0).
  if (LocalPointOf(startPosition, start)) RectTransform().SetAnchoredPosition(start);
  LocalPointOf(endPosition, end);
  StartRoutine(*this, MoveRoutine(end, std::move(callback)));
}

engine::Routine UITextImagePopup::MoveRoutine(glm::vec2 p2, std::function<void()> callback) {
  transform().SetLocalScale(glm::vec3(0));
  engine::Tweens::Scale(transform(), 1.0f, 0.2f).SetEase(engine::Ease::Linear).SetUpdate(true);
  engine::RectTransform& rect = RectTransform();
  const glm::vec2 p0 = rect.anchoredPosition();
  const glm::vec2 d = p2 - p0;
  // Control point of a quadratic Bezier curve: the midpoint, shifted along negative y by half the
  // distance. From (0, 0) to (100, 0) it is (50, -50), and the path passes through (50, -25) at t
  // = 0.5.
  const glm::vec2 p1 = p0 + d * 0.5f + glm::vec2(0, -glm::length(d) * 0.5f);
  float elapsed = 0;
  // Measures progress, not seconds, because elapsed advances by the frame time multiplied by
  // speed.
  const float moveTime = 1;
  float speed = 0.1f;
  while (elapsed < moveTime) {
    const float t = elapsed / moveTime;
    rect.SetAnchoredPosition((1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2);
    // Unscaled time keeps the flight's pace when game time is slowed.
    elapsed += engine::Time::unscaledDeltaTime() * speed;
    // Speed rises once per frame, so the flight accelerates and its length depends on the frame
    // rate: at a steady 60 frames a second it takes about 84 frames, or 1.4 s.
    speed += 0.015f;
    co_await engine::WaitFrame();
  }
  if (callback) callback();
}
