#pragma once

#include <glm/glm.hpp>

#include "engine/math/ray.h"

namespace engine {

// What the UI needs to know of the camera that shows the 3D world: its view-projection, its
// forward (world canvases copy it to face the camera) and the viewport in pixels.
struct UiCamera {
  glm::mat4 viewProjection{1};
  glm::vec3 forward{0, 0, 1};
  glm::vec2 viewportSize{1080, 1920};

  // Pixels with the origin at the bottom left; z is the distance along the view (negative behind).
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  // The ray through a pixel, from the near plane into the scene.
  Ray ScreenPointToRay(glm::vec2 screen) const;
};

}  // namespace engine
