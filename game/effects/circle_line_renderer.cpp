#include "game/effects/circle_line_renderer.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"

namespace {

constexpr float kMaxChordError = 0.01f;
constexpr float kNothingBelow = 0.1f;

}  // namespace

void CircleLineRenderer::Start() {
  lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
  if (!lineRenderer) return;
  lineRenderer->SetUseWorldSpace(false);
  lineRenderer->SetNumCapVertices(NUM_CAP_VERTICES);
  SetRadius(radius);
}

void CircleLineRenderer::SetRadius(float value) {
  radius = value;
  if (!lineRenderer) return;
  if (value <= kNothingBelow) {
    lineRenderer->SetPositionCount(0);
    return;
  }
  lineRenderer->SetWidth(isDotted ? lineWidth * DOTTED_LINE_TICKNESS_RATIO : lineWidth);
  const float b = 1 - kMaxChordError / radius;
  const int n = static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> / std::acos(2 * b * b - 1)));
  lineRenderer->SetPositionCount(n + 1);
  for (int i = 0; i <= n; ++i) {
    const float theta = static_cast<float>(i) * (2 * std::numbers::pi_v<float> / static_cast<float>(n));
    lineRenderer->SetPosition(i, {value * std::cos(theta), value * std::sin(theta), 0});
  }
  lineRenderer->SetMaterial(isDotted ? dottedMaterial : plainMaterial);
}

void CircleLineRenderer::SetWidth(float value) {
  lineWidth = value;
  SetRadius(radius);
}

void CircleLineRenderer::SetIsDotted(bool value) {
  if (value == isDotted) return;
  isDotted = value;
  SetRadius(radius);
}
