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
// the resource counters. It opens from a hidden corner button and from the F2 key. The cheats behind
// its buttons are its own; a mission step goes through the mission context.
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

  // The gamma step, kept from 1 to 3; each returns the new step.
  int CheatNextGamma();
  int CheatPreviousGamma();
  // The mission after this one, as if this one were passed; the one before, never below the first.
  void CheatNextLevel();
  void CheatPreviousLevel();

 private:
  void ShowLevel();
  void ShowGamma(int step);
  void SetResource(const char* name, const std::string& value);

  int colorGamma = 1;
};
