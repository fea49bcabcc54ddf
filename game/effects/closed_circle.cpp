#include "game/effects/closed_circle.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"

void ClosedCircle::Start() { Build(); }

void ClosedCircle::Initialize() {
  if (isInitialized) return;
  isInitialized = true;
  lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
  if (lineRenderer && numSegments >= 0) lineRenderer->SetPositionCount(numSegments + 1);
}

void ClosedCircle::SetRadius(float value) {
  radius = value;
  Build();
}

void ClosedCircle::Build() {
  Initialize();
  if (!lineRenderer || numSegments < 0) return;
  const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(numSegments);
  for (int index = 0; index <= numSegments; ++index) {
    const float theta = step * static_cast<float>(index);
    lineRenderer->SetPosition(index, {std::sin(theta) * radius, std::cos(theta) * radius, 0});
  }
}
