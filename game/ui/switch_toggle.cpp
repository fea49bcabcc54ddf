/*
 * Slides a toggle's handle and blends its colours when the toggle reports a change. SetUp runs
 * once, from Awake or from an earlier SetState, records the off place and off colours, and
 * subscribes OnSwitch. Later looks are worked out from those records.
 */
#include "game/ui/switch_toggle.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"

void SwitchToggle::Awake() { SetUp(true); }

void SwitchToggle::OnDestroy() {
  // The listener captures this component, so it must not outlive it; 0 is the id before SetUp has
  // subscribed.
  if (toggle && listenerId != 0) toggle->onValueChanged.RemoveListener(listenerId);
}

void SwitchToggle::SetUp(bool atCreation) {
  // A second run would record a moved handle and changed colours as the off look, and subscribe
  // twice.
  if (initialized) return;
  toggle = gameObject().GetComponent<engine::Toggle>();
  if (uiHandleRectTransform) {
    handlePosition = uiHandleRectTransform->anchoredPosition();
    handleImage = uiHandleRectTransform->gameObject().GetComponent<engine::Image>();
    if (engine::Transform* parent = uiHandleRectTransform->transform().parent()) {
      backgroundImage = parent->gameObject().GetComponent<engine::Image>();
    }
  }
  if (backgroundImage) backgroundDefaultColor = backgroundImage->color();
  if (handleImage) handleDefaultColor = handleImage->color();
  if (toggle) listenerId = toggle->onValueChanged.AddListener([this](bool on) { OnSwitch(on); });
  initialized = true;
  // Only Awake animates a toggle that starts on; SetState places the look itself.
  if (atCreation && toggle && toggle->isOn()) OnSwitch(true);
}

void SwitchToggle::OnSwitch(bool on) {
  if (uiHandleRectTransform) {
    // On mirrors the recorded place: a handle recorded at (-20, 0) slides to (20, 0).
    engine::UiTweens::AnchorPos(*uiHandleRectTransform, HandlePlace(on), 0.4f).SetEase(engine::Ease::InOutBack);
  }
  if (backgroundImage) {
    engine::UiTweens::Color(*backgroundImage, on ? backgroundActiveColor : backgroundDefaultColor, 0.6f);
  }
  if (handleImage) engine::UiTweens::Color(*handleImage, on ? handleActiveColor : handleDefaultColor, 0.4f);
  if (OnToggleSwitch) OnToggleSwitch(on);
}

void SwitchToggle::SetState(bool isOn) {
  SetUp(false);
  if (toggle) toggle->SetIsOn(isOn);
  if (uiHandleRectTransform) uiHandleRectTransform->SetAnchoredPosition(HandlePlace(isOn));
  if (backgroundImage) backgroundImage->SetColor(isOn ? backgroundActiveColor : backgroundDefaultColor);
  isRunning = false;
}

bool SwitchToggle::isOn() const { return toggle && toggle->isOn(); }
