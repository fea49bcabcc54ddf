/*
 * Declares a panel that shows one upgrade and leaves the purchase to its owner. The owner fills it
 * through the update methods and assigns callbacks, which a button press then runs.
 */
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

// The single panel of the test upgrade screen: title, icon, description and a buy button.
class UIUpgradePanel : public engine::Component {
 public:
  // Set by the template.
  engine::RectTransform* rectTransform = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* descriptionText = nullptr;
  engine::Image* iconImage = nullptr;
  engine::Button* fillbutton = nullptr;
  // Awake listens to fillbutton only, so a press of this one does not reach OnButtonPressed.
  engine::Button* button = nullptr;
  engine::Text* buttonText = nullptr;
  engine::Text* currencyText = nullptr;
  engine::Image* currencyImage = nullptr;

  // May stay empty. Assigning it replaces the earlier handler.
  std::function<void()> OnUpgrade;
  std::function<void()> OnAdditionalAction;

  engine::RectTransform* RectTransform() const { return rectTransform; }

  void Awake() override;

  void UpdateTitle(std::string_view text);
  void UpdateIcon(const engine::Sprite* sprite);
  void UpdateDescription(std::string_view text);
  void EnableDescription(bool enable);
  void UpdatePrice(int value);
  void OnButtonPressed();
  void Success();
  void Failed();

 private:
  // Handed to the feedback by both Success and Failed.
  engine::Sequence buttonFeedback;
};
