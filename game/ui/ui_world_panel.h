#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace UISystem {

class UIInfoPanel;

// A panel over a station with an info container that can be shown or hidden; it turns to the game
// camera every fifth frame.
class UIWorldPanel : public engine::Component {
 public:
  // Set by the template.
  engine::Canvas* canvas = nullptr;
  engine::Transform* mainPanel = nullptr;
  engine::Transform* infoContainerPanel = nullptr;
  UIInfoPanel* infoPanel = nullptr;
  glm::vec4 valueColor{1, 1, 1, 1};
  glm::vec4 emptyColor{1, 1, 1, 0.4f};

  void EnableInfoContainer(bool enable);
  virtual void Initialize();
  void LateUpdate() override;
};

}  // namespace UISystem
