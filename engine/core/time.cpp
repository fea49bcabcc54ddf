/*
 * Serves the current engine's clock values through static calls. The engine is looked up on every
 * call, so the values follow whichever is current; without one, a default TimeState or zero is
 * returned.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {
namespace {

const TimeState& State() {
  static const TimeState idle;
  const Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->time() : idle;
}

}  // namespace

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
// Rounded only on the way out: from 131072 seconds on, float steps are 1/64 second or coarser.
float Time::time() { return static_cast<float>(State().time); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::timeScale() { return State().timeScale; }
std::int64_t Time::frameCount() { return State().frameCount; }

void Time::SetTimeScale(float scale) {
  // A scale of -2 is stored as 0; without an engine the call does nothing.
  if (Engine* engine = Engine::CurrentOrNull()) engine->time().timeScale = std::max(0.0f, scale);
}

double Time::realtimeSinceStartup() {
  const Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->secondsSinceStart() : 0.0;
}

}  // namespace engine
