/*
 * Runs an endless scale loop from Start, awaiting one ScaleObject run up and one back down.
 */
#include "game/effects/scale_animation.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/interpolation.h"

void ScaleAnimation::Start() {
  originalScale = transform().localScale();
  if (loop) StartRoutine(*this, ScaleLoop());
}

engine::Routine ScaleAnimation::ScaleObject(glm::vec3 targetScale, float duration) {
  const float s0 = glm::length(transform().localScale());
  // Only the length is interpolated, while the direction is the target's from the first frame:
  // from (1,1,1) to (1.5,1.5,1.5) the length goes from about 1.73 to 2.60.
  const float s1 = glm::length(targetScale);
  const glm::vec3 direction = s1 > 0 ? targetScale / s1 : glm::vec3(0);
  float elapsed = 0;
  while (elapsed < duration) {
    transform().SetLocalScale(direction * engine::Lerp(s0, s1, scaleCurve.Evaluate(elapsed / duration)));
    elapsed += engine::Time::deltaTime();
    co_await engine::WaitFrame();
  }
  // The last frame usually falls short of the end, so the exact target is set here; with a
  // duration of 0 this is the only step.
  transform().SetLocalScale(targetScale);
}

engine::Routine ScaleAnimation::ScaleLoop() {
  while (true) {
    co_await ScaleObject(originalScale * scaleAmount, duration);
    co_await ScaleObject(originalScale, duration);
    if (duration <= 0) co_await engine::WaitFrame();  // steps of no time would never let the frame end
  }
}
