/*
 * Declares the view of a single upgrade: raw pointers to the widgets it drives, two callbacks for
 * whoever shows the row, and one updater per visible part. Callers push ready values in through
 * the Update methods and hear back through OnUpgrade and OnAdditionalAction. The widgets are not
 * owned here.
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
  void Failed();

 private:
  engine::Sequence buttonFeedback;
  bool isInitialized = false;
  // The default of 5 equals the default of UISegmentedBar::maxSegments; keep the two in step.
  int maxUpgradeLevel = 5;
};

}  // namespace UISystem
