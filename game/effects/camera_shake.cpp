/*
 * Shake stores a strength and a time left, and LateUpdate turns them into a view offset that fades
 * with the square of the remaining share. Without a camera found in Awake, no offset is applied.
 */
#include "game/effects/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

CameraShake* CameraShake::Of(engine::Camera* camera) {
  return camera ? camera->gameObject().GetComponent<CameraShake>() : nullptr;
}

void CameraShake::Awake() { camera = gameObject().GetComponent<engine::Camera>(); }

void CameraShake::Shake(int powerLevel) {
  const auto level = static_cast<float>(std::max(powerLevel, 0));
  // With the default fields, level 2 gives 0.12 + 0.16 = 0.28 units over 0.22 + 0.12 = 0.34
  // seconds.
  const float newStrength = baseStrength + strengthPerLevel * level;
  const float newDuration = baseDuration + durationPerLevel * level;
  // A weaker blast during a stronger shake only keeps it going.
  const float current = remaining > 0 ? strength * remaining / duration : 0;
  if (newStrength >= current) {
    strength = newStrength;
    duration = newDuration;
    remaining = newDuration;
  } else {
    // Never above duration, so the fade in LateUpdate stays at or below 1.
    remaining = std::max(remaining, std::min(duration, newDuration));
  }
}

void CameraShake::LateUpdate() {
  if (!camera || remaining <= 0) return;
  remaining = std::max(0.0f, remaining - engine::Time::unscaledDeltaTime());
  if (remaining <= 0) {
    camera->SetViewOffset(glm::vec3(0));
    return;
  }
  const float fade = remaining / duration;
  const float amplitude = strength * fade * fade;
  // Two sines of unrelated rates per axis: a jolt that never repeats visibly.
  const float t = (duration - remaining) * frequency * 6.2831853f;
  const glm::vec3 offset{std::sin(t) * 0.7f + std::sin(t * 2.31f + 1.7f) * 0.3f,
                         std::sin(t * 1.13f + 0.6f) * 0.7f + std::sin(t * 2.87f + 2.9f) * 0.3f, 0};
  camera->SetViewOffset(offset * amplitude);
}

// A shake cut short would otherwise leave the view displaced.
void CameraShake::OnDisable() {
  remaining = 0;
  if (camera) camera->SetViewOffset(glm::vec3(0));
}
