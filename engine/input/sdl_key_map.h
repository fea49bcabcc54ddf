#pragma once

#include <SDL_keycode.h>

#include <optional>

#include "engine/input/key_code.h"

namespace engine {

// The engine key of an SDL key; nothing for keys the engine does not report. Both shift and both
// control keys map to Shift and Ctrl.
std::optional<KeyCode> KeyCodeFromSdl(SDL_Keycode key);

}  // namespace engine
