#include "engine/input/input_system.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "engine/input/input_recorder.h"
#include "engine/input/joystick.h"
#include "engine/input/sdl_key_map.h"

namespace engine {
namespace {

std::int64_t UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Sint16 runs from -32768 to 32767: dividing by 32767 makes full positive exactly 1, and the max
// cuts the slight overshoot at -32768 back to -1.
float AxisValue(Sint16 raw) { return std::max(-1.0f, static_cast<float>(raw) / 32767.0f); }

}  // namespace

InputSystem::InputSystem() {
  joysticks_.reserve(4);
  state_.SetUnixTime(UnixSeconds());
}

// The pad is closed while its subsystem is still running, and the subsystem is quit only if
// EnableGamepads started it.
InputSystem::~InputSystem() {
  CloseGamepad();
  if (gamepadsEnabled_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool InputSystem::EnableGamepads() {
  if (gamepadsEnabled_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning("InputSystem : EnableGamepads : SDL has no game controller support here: {}", SDL_GetError());
    return false;
  }
  // Set only after SDL succeeds, so a failed call can be tried again.
  gamepadsEnabled_ = true;
  // Pads already plugged in announce themselves with "added" events as well.
  return true;
}

void InputSystem::HandleEvent(const SDL_Event& event) {
  if (deviceEventsIgnored_) return;
  switch (event.type) {
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) state_.TypeText("\b");
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) state_.TypeText("\n");
      HandleKey(event.key);
      break;
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_TEXTINPUT: state_.TypeText(event.text.text); break;
    // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID; they are counted once, as touches.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        state_.PressMouse(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        state_.ReleaseMouse(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        state_.MoveMouse(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      }
      break;
    case SDL_FINGERDOWN:
      state_.BeginTouch(event.tfinger.fingerId, FromNormalised(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      state_.MoveTouch(event.tfinger.fingerId, FromNormalised(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP: state_.EndTouch(event.tfinger.fingerId, FromNormalised(event.tfinger.x, event.tfinger.y)); break;
    case SDL_CONTROLLERDEVICEADDED: HandleControllerAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: HandleControllerRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: HandleControllerAxis(event.caxis); break;
    case SDL_WINDOWEVENT:
      // Keys released while another window has focus never report; let go of everything.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) state_.ReleaseAll();
      break;
    default: break;
  }
}

void InputSystem::OnFrameStart(float unscaledDeltaTime) {
  scriptPlayer_.Advance(unscaledDeltaTime, state_);
  if (!deviceEventsIgnored_) state_.SetUnixTime(UnixSeconds());
  if (recorder_ != nullptr) recorder_->FrameStarted(unscaledDeltaTime, screenSize_);
  state_.BeginFrame();
  for (Joystick* joystick : joysticks_) {
    joystick->Process(state_);
    if (const auto finger = joystick->touchFinger()) state_.YieldPointer(*finger);
  }
}

void InputSystem::SetRecorder(InputRecorder* recorder) {
  recorder_ = recorder;
  state_.SetRecorder(recorder);
}

void InputSystem::AddJoystick(Joystick& joystick) {
  // A second registration is ignored, so a joystick is processed once a frame. The pointers are
  // not owned: a joystick has to be removed before it is destroyed.
  if (std::find(joysticks_.begin(), joysticks_.end(), &joystick) == joysticks_.end()) joysticks_.push_back(&joystick);
}

void InputSystem::RemoveJoystick(Joystick& joystick) { std::erase(joysticks_, &joystick); }

glm::vec2 InputSystem::FromWindow(float x, float y) const {
  return {x * pixelsPerPoint_.x, static_cast<float>(screenSize_.y - 1) - y * pixelsPerPoint_.y};
}

glm::vec2 InputSystem::FromNormalised(float x, float y) const {
  // SDL scales finger positions by the last pixel's index, the same grid as mouse positions.
  return {x * static_cast<float>(screenSize_.x - 1), (1.0f - y) * static_cast<float>(screenSize_.y - 1)};
}

void InputSystem::HandleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat != 0) return;
  const auto code = KeyCodeFromSdl(key.keysym.sym);
  if (!code) return;
  const bool pressed = key.type == SDL_KEYDOWN;
  // Shift and Ctrl are held while either side is.
  bool* side = nullptr;
  bool* otherSide = nullptr;
  switch (key.keysym.sym) {
    case SDLK_LSHIFT:
      side = &leftShift_;
      otherSide = &rightShift_;
      break;
    case SDLK_RSHIFT:
      side = &rightShift_;
      otherSide = &leftShift_;
      break;
    case SDLK_LCTRL:
      side = &leftCtrl_;
      otherSide = &rightCtrl_;
      break;
    case SDLK_RCTRL:
      side = &rightCtrl_;
      otherSide = &leftCtrl_;
      break;
    default: break;
  }
  if (side != nullptr) {
    *side = pressed;
    if (!pressed && *otherSide) return;
  }
  if (pressed)
    state_.PressKey(*code);
  else
    state_.ReleaseKey(*code);
}

void InputSystem::HandleControllerAdded(int deviceIndex) {
  if (gamepad_ != nullptr) return;  // the first pad steers; others are ignored until it leaves
  gamepad_ = SDL_GameControllerOpen(deviceIndex);
  if (gamepad_ == nullptr) {
    Log::Warning("InputSystem : gamepad {} cannot be opened: {}", deviceIndex, SDL_GetError());
    return;
  }
  gamepadId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad_));
  Log::Info("InputSystem : gamepad \"{}\" connected",
            SDL_GameControllerName(gamepad_) ? SDL_GameControllerName(gamepad_) : "");
}

void InputSystem::HandleControllerRemoved(std::int32_t instanceId) {
  if (gamepad_ == nullptr || instanceId != gamepadId_) return;
  CloseGamepad();
  // CloseGamepad clears only this class's own reading; without this line the state would keep the
  // last push of the unplugged stick.
  state_.SetGamepadLeftStick(glm::vec2(0));
  Log::Info("InputSystem : gamepad disconnected");
  // Another pad still plugged in takes over.
  for (int i = 0; i < SDL_NumJoysticks() && gamepad_ == nullptr; ++i) {
    // If a pad fails to open, gamepad_ stays null and the loop tries the next one.
    if (SDL_IsGameController(i)) HandleControllerAdded(i);
  }
}

void InputSystem::HandleControllerAxis(const SDL_ControllerAxisEvent& axis) {
  if (gamepad_ == nullptr || axis.which != gamepadId_) return;
  if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX)
    gamepadRaw_.x = AxisValue(axis.value);
  else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY)
    gamepadRaw_.y = -AxisValue(axis.value);  // SDL: down is positive
  else
    return;
  state_.SetGamepadLeftStick(gamepadRaw_);
}

void InputSystem::CloseGamepad() {
  if (gamepad_ != nullptr) SDL_GameControllerClose(gamepad_);
  gamepad_ = nullptr;
  gamepadId_ = -1;
  gamepadRaw_ = glm::vec2(0);
}

}  // namespace engine
