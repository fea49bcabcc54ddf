/*
 * Attaches a virtual SDL game controller for its own lifetime, lets tests move its axes, and keeps
 * the last rumble strengths sent to it.
 */
#pragma once

#include <SDL.h>

namespace engine::testing {

// A gamepad made up by SDL itself, so gamepad code runs without hardware. Records rumbles.
class VirtualGamepad {
 public:
  VirtualGamepad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    // SDL hands this pointer back as self, so the object must stay at one address while attached.
    desc.userdata = this;
    desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
      static_cast<VirtualGamepad*>(self)->lowRumble = low;
      static_cast<VirtualGamepad*>(self)->highRumble = high;
      return 0;
    };
    deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex >= 0) joystick_ = SDL_JoystickOpen(deviceIndex);
  }
  ~VirtualGamepad() {
    // Closed before detaching; a failed attach or open leaves its marker, -1 or null, and that
    // part is skipped.
    if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
    if (deviceIndex >= 0) SDL_JoystickDetachVirtual(deviceIndex);
  }
  VirtualGamepad(const VirtualGamepad&) = delete;
  VirtualGamepad& operator=(const VirtualGamepad&) = delete;

  bool attached() const { return joystick_ != nullptr; }
  void SetAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
    // Update makes SDL process the new value and queue its axis event.
    SDL_JoystickUpdate();
  }

  int deviceIndex = -1;
  Uint16 lowRumble = 0;
  Uint16 highRumble = 0;

 private:
  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace engine::testing
