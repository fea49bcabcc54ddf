#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

// An on/off switch whose handle slides across and whose colours change with the state. It sits
// on the object of an engine toggle; the handle's place in the template is the "off" place.
class SwitchToggle : public engine::Component {
 public:
  // Set by the template.
  engine::RectTransform* uiHandleRectTransform = nullptr;
  glm::vec4 backgroundActiveColor{0.3f, 0.85f, 0.4f, 1};
  glm::vec4 handleActiveColor{1, 1, 1, 1};

  std::function<void(bool)> OnToggleSwitch;

  void Awake() override;
  void OnDestroy() override;

  void OnSwitch(bool on);
  // Shows a state without the slide; a real change still runs OnSwitch through the toggle.
  void SetState(bool isOn);

  bool isOn() const;

 private:
  void SetUp(bool atCreation);
  glm::vec2 HandlePlace(bool on) const { return on ? -handlePosition : handlePosition; }

  engine::Image* backgroundImage = nullptr;
  engine::Image* handleImage = nullptr;
  glm::vec4 backgroundDefaultColor{1};
  glm::vec4 handleDefaultColor{1};
  engine::Toggle* toggle = nullptr;
  glm::vec2 handlePosition{0};
  bool isRunning = false;
  bool initialized = false;
  int listenerId = 0;
};
