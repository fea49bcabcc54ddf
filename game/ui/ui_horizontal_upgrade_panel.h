#pragma once

#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

namespace UISystem {

// A pointer is all the panel keeps, so this declaration is enough here; calling the bar needs its
// full header.
class UISegmentedBar;

// One stat's row on the upgrades screen: icon, "lvl N", level segments, the next step's effect and
// a buy button with the price.
class UIHorizontalUpgradePanel : public engine::Component {
 public:
  // Set by the template.
  engine::RectTransform* rectTransform = nullptr;
  engine::RectTransform* backRectTransform = nullptr;
  engine::Image* iconImage = nullptr;
  engine::Text* levelText = nullptr;
  UISegmentedBar* segmentedBar = nullptr;
  engine::Text* descriptionText = nullptr;
  engine::Button* button = nullptr;
  engine::Image* buttonImage = nullptr;
  engine::Image* buttonIconImage = nullptr;
  engine::Text* buttonText = nullptr;
  // The buy button's face while the money covers the price, and while it does not.
  glm::vec4 buttonColor{1};
  glm::vec4 shortColor{1};
  glm::vec4 lipColor{1};  // the button's lower edge, likewise
  glm::vec4 shortLipColor{1};

  // Both callbacks start empty, and invoking an empty std::function throws, so test them before a
  // call.
  std::function<void()> OnUpgrade;
  std::function<void()> OnAdditionalAction;

  engine::RectTransform* RectTransform() const { return rectTransform; }
  engine::RectTransform* BackRectTransform() const { return backRectTransform; }
  engine::Button* Button() const { return button; }

  void Initialize(int maxLevel);
  void UpdateLevelSegment(int value);
  void UpdateLevelText(std::string_view text);
  void UpdateIcon(const engine::Sprite* sprite);
  void UpdateDescription(std::string_view text);
  void EnableDescription(bool enable);
  void UpdatePrice(int value);
  void UpdateButtonValue(std::string_view value, bool interactable);
  void OnButtonPressed();
  void Success();
  // A tap the money does not cover: the button shakes, with a light haptic and a short sound.
  void Failed();
  // Greys the buy button while the price is out of reach; it still answers a tap.
  void SetAffordable(bool affordable);

 private:
  engine::Sequence buttonFeedback;
  engine::Sequence shakeFeedback;
  bool isInitialized = false;
  // The default of 5 equals the default of UISegmentedBar::maxSegments; keep the two in step.
  int maxUpgradeLevel = 5;
};

}  // namespace UISystem
