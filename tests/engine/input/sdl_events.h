/*
 * Builds left mouse button, finger and key events for tests to pass to InputSystem::HandleEvent
 * without a window or SDL's queue.
 */
#pragma once

#include <SDL.h>

namespace engine::testing {

// Synthetic SDL events, as the window would hand them to the input system.
inline SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  // SDL_TOUCH_MOUSEID here marks a mouse event made from a touch.
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

inline SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  // A fraction of the window from 0 to 1, as SDL reports fingers, not pixels.
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

inline SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

}  // namespace engine::testing
