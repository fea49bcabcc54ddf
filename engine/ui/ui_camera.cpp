/*
 * Converts between world points and viewport pixels with the view-projection matrix and its
 * inverse.
 */
#include "engine/ui/ui_camera.h"

namespace engine {

glm::vec3 UiCamera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec4 clip = viewProjection * glm::vec4(world, 1);
  const float w = clip.w;
  // Such a point has no projection; zeros avoid the division.
  if (w == 0) return {0, 0, 0};
  const glm::vec2 ndc = glm::vec2(clip) / w;
  return {(ndc.x * 0.5f + 0.5f) * viewportSize.x, (ndc.y * 0.5f + 0.5f) * viewportSize.y, w};
}

Ray UiCamera::ScreenPointToRay(glm::vec2 screen) const {
  // Maps pixels to -1..1: at width 1080, x 540 gives 540 / 1080 * 2 - 1 = 0.
  const glm::vec2 ndc = screen / viewportSize * 2.0f - 1.0f;
  const glm::mat4 inverse = glm::inverse(viewProjection);
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

}  // namespace engine
