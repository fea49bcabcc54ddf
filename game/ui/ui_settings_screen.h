#pragma once

#include "game/ui/ui_screen.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
}  // namespace engine

class SwitchToggle;

// Sound, music and vibration switches and the two volumes; every change is saved at once.
class UISettingsScreen : public UIScreen {
 public:
  // Set by the template.
  engine::RectTransform* mainPanel = nullptr;
  engine::Button* closeButton = nullptr;
  engine::Button* backgroundButton = nullptr;
  SwitchToggle* hapticSwitchToggle = nullptr;
  SwitchToggle* soundSwitchToggle = nullptr;
  SwitchToggle* musicSwitchToggle = nullptr;
  engine::Slider* soundSlider = nullptr;
  engine::Slider* musicSlider = nullptr;

  void Awake() override;
  void Open() override;
  void Close() override;

  void HapticToggle(bool isOn);
  void SoundToggle(bool isOn);
  void MusicToggle(bool isOn);
  void SoundVolume(float value);
  void MusicVolume(float value);
};
