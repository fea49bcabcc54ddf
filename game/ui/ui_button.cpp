/*
 * Animates a button and manages its click listeners. Opening, closing and the selection flash
 * scale the component's own object, while sliding and pulsing move the inner button's rect, which
 * Awake must have found first. Opening and closing each kill both of their sequences before
 * starting, because they write the same scale.
 */
#include "game/ui/ui_button.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace {

// Anchored x of the slid-out place, shared by Awake and EnableButtonAnimated so that both agree on
// where hidden is.
constexpr float kSlideOut = 300;

engine::Tween LinearScale(engine::Transform& transform, float end, float seconds) {
  return engine::Tweens::Scale(transform, end, seconds).SetEase(engine::Ease::Linear);
}

}  // namespace

void UIButton::Awake() {
  rectTransform = &engine::RequireRectTransform(gameObject());
  if (button) buttonRectTransform = &engine::RequireRectTransform(button->gameObject());
  // Puts the face straight where the slide would leave it, so a button that starts hidden needs no
  // animation.
  if (buttonRectTransform) buttonRectTransform->SetAnchoredPosition({isHidden ? kSlideOut : 0, 0});
  // The id is kept so that RemoveSelectedListener can take off the flash alone.
  if (button && flashOnClick) selectedListener = button->onClick.AddListener([this] { SelectedAnimation(); });
}

void UIButton::SetText(std::string_view text) {
  if (buttonText) buttonText->SetText(text);
}

void UIButton::SetIcon(const engine::Sprite* sprite) {
  if (iconImage) iconImage->SetSprite(sprite);
}

void UIButton::SetButtonColorShadow(glm::vec4 color, glm::vec4 shadow) {
  if (buttonImage) buttonImage->SetColor(color);
  if (buttonShadow) buttonShadow->effectColor = shadow;
}

void UIButton::OpenAnimation(float delay) {
  closeSequence.Kill();
  openSequence.Kill();
  gameObject().SetActive(true);
  // Zeroed before the delay starts, so the active button stays invisible while it waits.
  transform().SetLocalScale(glm::vec3(0));
  openSequence = engine::Tweens::CreateSequence()
                     .AppendInterval(delay)
                     .Append(engine::Tweens::Scale(transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutExpo))
                     .SetTarget(gameObject());
}

// The callback follows the shrink, so a delay of 1 calls it after 1.5 s. The object is only scaled
// to zero here, not deactivated; that is left to onClosed.
void UIButton::CloseAnimation(float delay, std::function<void()> onClosed) {
  closeSequence.Kill();
  openSequence.Kill();
  closeSequence = engine::Tweens::CreateSequence()
                      .AppendInterval(delay)
                      .Append(engine::Tweens::Scale(transform(), 0.0f, 0.5f).SetEase(engine::Ease::OutExpo))
                      .SetTarget(gameObject())
                      .AppendCallback([onClosed = std::move(onClosed)] {
                        if (onClosed) onClosed();
                      });
}

// Swells to 1.25 and then shrinks to nothing within 0.4 s, while the fade image flashes white for
// 0.3 s. The button is left at zero scale, from which OpenAnimation brings it back.
void UIButton::SelectedAnimation() {
  engine::Tweens::CreateSequence()
      .Append(LinearScale(transform(), 1.25f, 0.2f))
      .Append(LinearScale(transform(), 0.0f, 0.2f))
      .SetTarget(gameObject());
  if (!fadeImage) return;
  engine::Tweens::CreateSequence()
      .Append(engine::UiTweens::Color(*fadeImage, {1, 1, 1, 1}, 0.15f).SetEase(engine::Ease::Linear))
      .Append(engine::UiTweens::Color(*fadeImage, {1, 1, 1, 0}, 0.15f).SetEase(engine::Ease::Linear))
      .SetTarget(fadeImage->gameObject());
}

// Makes the button interactable as well. Without removeListeners the calls stack: after two of
// them a click runs both actions, and AdditionalAction twice. With it, the selection flash goes
// too.
void UIButton::AddListener(std::function<void()> onClick, bool removeListeners) {
  if (!button) return;
  button->SetInteractable(true);
  if (removeListeners) button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(onClick));
  button->onClick.AddListener([this] { AdditionalAction(); });
}

void UIButton::AdditionalAction() {
  if (OnAdditionalAction) OnAdditionalAction();
}

void UIButton::EnableInteraction(bool enable) {
  if (button) button->SetInteractable(enable);
}

void UIButton::RemoveSelectedListener() {
  if (button && selectedListener != 0) button->onClick.RemoveListener(selectedListener);
  // Zero means no listener, so a repeated call does nothing.
  selectedListener = 0;
}

void UIButton::RemoveAllListeners() {
  if (button) button->onClick.RemoveAllListeners();
  selectedListener = 0;
}

void UIButton::EnableButtonAnimated(bool enable) {
  sequence.Kill();
  if (!button || !buttonRectTransform) return;
  engine::RectTransform* rect = buttonRectTransform;
  // Only x is animated; the current y is passed on as the end value so the slide stays level.
  const glm::vec2 start = rect->anchoredPosition();
  sequence = engine::Tweens::CreateSequence()
                 .Append(engine::UiTweens::AnchorPos(*rect, {enable ? 0 : kSlideOut, start.y}, 0.5f)
                             .SetEase(engine::Ease::InOutElastic, {0.5f, 0.5f}))
                 .SetTarget(gameObject());
  // Takes effect at once rather than after the slide, so a button on its way out no longer reacts.
  button->SetInteractable(enable);
}

void UIButton::EnableAnimation(bool enable) {
  animateSequence.Kill();
  if (!buttonRectTransform) return;
  engine::Transform& face = buttonRectTransform->transform();
  if (!enable) {
    // A killed pulse can stop anywhere between 1 and 1.1, so the face is put back to its full
    // size.
    face.SetLocalScale(glm::vec3(1));
    return;
  }
  // One beat lasts a second, up to 1.1 and back, and repeats until the sequence is killed.
  animateSequence = engine::Tweens::CreateSequence()
                        .Append(LinearScale(face, 1.1f, 0.5f))
                        .Append(LinearScale(face, 1.0f, 0.5f))
                        .SetLoops(-1)
                        .SetTarget(gameObject());
}

// Switches the inner button's object, while Enable switches the component's own; both stop a
// running slide first.
void UIButton::EnableButton(bool enable) {
  sequence.Kill();
  if (!button) return;
  button->SetInteractable(enable);
  button->gameObject().SetActive(enable);
}

void UIButton::Enable(bool enable) {
  sequence.Kill();
  gameObject().SetActive(enable);
}
