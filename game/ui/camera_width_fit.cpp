#include "game/ui/camera_width_fit.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

float CameraWidthFit::FieldOfViewFor(float aspect) const {
  if (aspect <= 0 || aspect >= referenceAspect) return fieldOfView;
  const float halfWidth = std::tan(glm::radians(fieldOfView) / 2) * referenceAspect;
  return std::min(glm::degrees(2 * std::atan(halfWidth / aspect)), 120.0f);
}

void CameraWidthFit::Fit() {
  auto* camera = gameObject().GetComponent<engine::Camera>();
  if (!camera) return;
  const glm::vec2 screen(engine::Screen::size());
  camera->SetFieldOfView(FieldOfViewFor(screen.y > 0 ? screen.x / screen.y : 0));
}
