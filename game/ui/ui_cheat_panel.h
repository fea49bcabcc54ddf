#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine

// A designers' panel: steps between missions and colour gamma steps, and overwrites the money and
// the resource counters. It opens from a hidden corner button and from the F2 key.
class UICheatPanel : public engine::Component {
 public:
  // Set by the template.
  engine::GameObject* panel = nullptr;
  engine::Text* levelText = nullptr;
  engine::Button* levelPrevButton = nullptr;
  engine::Button* levelNextButton = nullptr;
  engine::Text* gammaText = nullptr;
  engine::Button* gammaPrevButton = nullptr;
  engine::Button* gammaNextButton = nullptr;
  engine::InputField* moneyInputField = nullptr;
  engine::Slider* slider = nullptr;
  engine::Toggle* toggle = nullptr;

  void Awake() override;
  void Update() override;

  void Open();
  void PrevLevel();
  void NextLevel();
  void PrevGamma();
  void NextGamma();
  void OnMoneyInput(const std::string& value);
  void OnWoodInput(const std::string& value);
  void OnStoneInput(const std::string& value);
  void OnIronInput(const std::string& value);
  void ToggleChanged(bool value);
  void SliderChanged(float value);

 private:
  void ShowLevel();
  void ShowGamma(int step);
  void SetResource(const char* name, const std::string& value);
};
