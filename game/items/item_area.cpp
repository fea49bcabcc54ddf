#include "game/items/item_area.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "game/effects/closed_circle.h"
#include "game/effects/regular_polygon.h"

namespace ItemSystem {

void ItemArea::OnEnable() {
  if (closedCircle) closedCircle->transform().SetLocalScale(glm::vec3(0));
}

void ItemArea::LateUpdate() {
  if (!closedCircle) return;
  engine::Transform& ring = closedCircle->transform();
  const float dt = engine::Time::unscaledDeltaTime();
  if (rotationSpeed != 0) {
    // The angle builds up in originEuler and is not reset on hiding, so the spin resumes where it
    // stopped.
    originEuler.y += dt * rotationSpeed;
    ring.SetRotation(engine::Euler(originEuler));
  }
  const glm::vec3 full(1);
  const glm::vec3 scale = ring.localScale();
  if (scale == full) return;
  ring.SetLocalScale(scaleSpeed == 0 ? full : engine::MoveTowards(scale, full, dt * scaleSpeed));
}

void ItemArea::SetRadius(float value) {
  if (closedCircle) closedCircle->SetRadius(value);
  if (regularPolygon) regularPolygon->SetRadius(value);
}

}  // namespace ItemSystem
