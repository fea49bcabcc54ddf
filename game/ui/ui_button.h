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
class Shadow;
class Text;
struct Sprite;
}  // namespace engine

// A HUD button that slides in and out from the right, pops open and shut, pulses to draw the eye
// and flashes when chosen.
class UIButton : public engine::Component {
 public:
  // Set by the template.
  engine::Button* button = nullptr;
  engine::Image* buttonImage = nullptr;
  engine::Shadow* buttonShadow = nullptr;  // the face's shadow effect, when it has one
  engine::Image* iconImage = nullptr;
  engine::Image* fadeImage = nullptr;
  engine::Text* buttonText = nullptr;
  bool isHidden = false;
  bool flashOnClick = false;  // the selection flash is one of the click listeners

  std::function<void()> OnAdditionalAction;

  void Awake() override;

  engine::Button* Button() const { return button; }
  engine::RectTransform* RectTransform() const { return rectTransform; }
  void SetText(std::string_view text);
  void SetIcon(const engine::Sprite* sprite);
  void SetButtonColorShadow(glm::vec4 color, glm::vec4 shadow);
  void OpenAnimation(float delay);
  void CloseAnimation(float delay, std::function<void()> onClosed);
  void SelectedAnimation();
  void AddListener(std::function<void()> onClick, bool removeListeners);
  void AdditionalAction();
  void EnableInteraction(bool enable);
  void RemoveSelectedListener();
  void RemoveAllListeners();
  void EnableButtonAnimated(bool enable);
  void EnableAnimation(bool enable);
  void EnableButton(bool enable);
  void Enable(bool enable);

 private:
  engine::RectTransform* buttonRectTransform = nullptr;
  engine::RectTransform* rectTransform = nullptr;
  engine::Sequence sequence;
  engine::Sequence openSequence;
  engine::Sequence closeSequence;
  engine::Sequence animateSequence;
  int selectedListener = 0;
};
