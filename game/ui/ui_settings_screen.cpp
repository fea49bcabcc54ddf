/*
 * Connects the settings controls to GameData and applies sound changes to the running engine.
 * Awake attaches the handlers, Open copies the stored values into the controls, and from then on a
 * change goes from control to handler to GameData. The sound and music handlers finish by calling
 * ApplySoundSettings.
 */
#include "game/ui/ui_settings_screen.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/data/game_data.h"
#include "game/effects/haptic_manager.h"
#include "game/ui/sound_settings.h"
#include "game/ui/switch_toggle.h"

void UISettingsScreen::Awake() {
  for (engine::Button* closing : {closeButton, backgroundButton}) {
    if (!closing) continue;
    // Clearing first keeps a single close listener per button, and drops any added before Awake.
    closing->onClick.RemoveAllListeners();
    closing->onClick.AddListener([this] { Close(); });
  }
  // Switches have one handler slot, which assignment replaces; the sliders below append a
  // listener, so running Awake again would add a second one.
  if (hapticSwitchToggle) hapticSwitchToggle->OnToggleSwitch = [this](bool on) { HapticToggle(on); };
  if (soundSwitchToggle) soundSwitchToggle->OnToggleSwitch = [this](bool on) { SoundToggle(on); };
  if (musicSwitchToggle) musicSwitchToggle->OnToggleSwitch = [this](bool on) { MusicToggle(on); };
  if (soundSlider) soundSlider->onValueChanged.AddListener([this](float value) { SoundVolume(value); });
  if (musicSlider) musicSlider->onValueChanged.AddListener([this](float value) { MusicVolume(value); });
}

void UISettingsScreen::Open() {
  // Controls are filled before the screen is shown, so old positions do not flash up. Without
  // GameData the screen still opens, with the controls as they were.
  if (const GameData* data = GameData::Instance()) {
    if (hapticSwitchToggle) hapticSwitchToggle->SetState(data->Vibration());
    if (soundSwitchToggle) soundSwitchToggle->SetState(data->Sound());
    if (musicSwitchToggle) musicSwitchToggle->SetState(data->Music());
    if (soundSlider) soundSlider->SetValue(data->SoundVolume());
    if (musicSlider) musicSlider->SetValue(data->MusicVolume());
  }
  UIScreen::Open();
}

void UISettingsScreen::Close() { UIScreen::Close(); }

void UISettingsScreen::HapticToggle(bool isOn) {
  if (GameData* data = GameData::Instance()) data->SetVibration(isOn);
  // The pulse comes only on switching vibration on, as a sample of what was chosen.
  if (isOn) HapticManager::HapticLight();
}

void UISettingsScreen::SoundToggle(bool isOn) {
  if (GameData* data = GameData::Instance()) data->SetSound(isOn);
  // ApplySoundSettings receives the engine but not the new value, so the value has to be stored
  // first.
  ApplySoundSettings(scene().engine());
  HapticManager::HapticLight();
}

void UISettingsScreen::MusicToggle(bool isOn) {
  if (GameData* data = GameData::Instance()) data->SetMusic(isOn);
  ApplySoundSettings(scene().engine());
  HapticManager::HapticLight();
}

// A slider may report many values during one drag, so unlike the switches this gives no haptic
// pulse.
void UISettingsScreen::SoundVolume(float value) {
  if (GameData* data = GameData::Instance()) data->SetSoundVolume(value);
  ApplySoundSettings(scene().engine());
}

void UISettingsScreen::MusicVolume(float value) {
  if (GameData* data = GameData::Instance()) data->SetMusicVolume(value);
  ApplySoundSettings(scene().engine());
}
