/*
 * Finds the current engine's input state on each call, falling back to one shared, unchanging
 * neutral state without an engine or InputSystem.
 */
#include "engine/input/input.h"

#include "engine/core/engine.h"
#include "engine/input/input_system.h"

namespace engine {

const InputState& Input::State() {
  static const InputState neutral;
  Engine* engine = Engine::CurrentOrNull();
  const InputSystem* system = engine != nullptr ? engine->GetSystem<InputSystem>() : nullptr;
  return system != nullptr ? system->state() : neutral;
}

}  // namespace engine
