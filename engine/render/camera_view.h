#pragma once

#include <glm/glm.hpp>

#include "engine/math/rect.h"

namespace engine {

class Camera;

// The camera a frame is drawn with, as the renderer saw it (for systems drawing after it).
struct CameraView {
  const Camera* camera = nullptr;  // none: the frame only shows the clear colour
  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::mat4 viewProjection{1};
  glm::vec3 position{0};
  glm::vec3 forward{0, 0, 1};
  glm::vec3 right{1, 0, 0};
  glm::vec3 up{0, 1, 0};
  Rect viewport;  // pixels, origin bottom left

  static CameraView Of(const Camera& camera);
};

}  // namespace engine
