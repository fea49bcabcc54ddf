#include "game/characters/character_area.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/interpolation.h"
#include "engine/math/rotation.h"
#include "game/effects/closed_circle.h"

void CharacterArea::OnEnable() { transform().SetLocalScale(glm::vec3(0)); }

void CharacterArea::LateUpdate() {
  const float dt = engine::Time::unscaledDeltaTime();
  if (rotationSpeed != 0) {
    originEuler.y += dt * rotationSpeed;
    transform().SetRotation(engine::Euler(originEuler));
  }
  const float scale = transform().localScale().x;
  if (scale == 1) return;
  // MoveTowards lands exactly on 1, which lets the equality test above end the work; a speed of 0
  // jumps there at once.
  const float next = scaleSpeed == 0 ? 1.0f : engine::MoveTowards(scale, 1.0f, dt * scaleSpeed);
  transform().SetLocalScale(glm::vec3(next));
}

void CharacterArea::SetRadius(float value) {
  if (closedCircle) closedCircle->SetRadius(value);
}
