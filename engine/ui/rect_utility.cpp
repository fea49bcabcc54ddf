#include "engine/ui/rect_utility.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
constexpr float kScreenRayStart = -100000.0f;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const UiCamera* camera,
                                        glm::vec2& localPoint) {
  const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, kScreenRayStart}, {0, 0, 1}};
  const Transform& t = rect.transform();
  const glm::vec3 normal = t.forward();
  const float facing = glm::dot(ray.direction, normal);
  if (std::abs(facing) < 1e-6f) return false;
  const float distance = glm::dot(t.position() - ray.origin, normal) / facing;
  if (distance < 0) return false;
  localPoint = glm::vec2(t.InverseTransformPoint(ray.origin + ray.direction * distance));
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const UiCamera* camera) {
  glm::vec2 local;
  // local is only set when the plane was hit, so the order of the two tests matters.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

glm::vec2 WorldToScreenPoint(const UiCamera* camera, glm::vec3 worldPoint) {
  return camera ? glm::vec2(camera->WorldToScreenPoint(worldPoint)) : glm::vec2(worldPoint);
}

const UiCamera* CanvasCamera(const Canvas* canvas, const UiCamera& worldCamera) {
  return canvas && canvas->isScreenSpace() ? nullptr : &worldCamera;
}

bool WorldPointToLocalPointInRectangle(const RectTransform& parent, glm::vec3 worldPoint, const UiCamera& worldCamera,
                                       glm::vec2& localPoint) {
  const glm::vec3 screen = worldCamera.WorldToScreenPoint(worldPoint);
  if (screen.z <= 0) return false;
  return ScreenPointToLocalPointInRectangle(parent, glm::vec2(screen), CanvasCamera(parent.canvas(), worldCamera),
                                            localPoint);
}

}  // namespace engine
