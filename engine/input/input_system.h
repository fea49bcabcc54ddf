#pragma once

#include <glm/glm.hpp>

#include <cstdint>

#include <vector>

#include "engine/core/frame_system.h"
#include "engine/input/input_script_player.h"
#include "engine/input/input_state.h"

struct SDL_ControllerAxisEvent;
struct SDL_KeyboardEvent;
struct _SDL_GameController;
union SDL_Event;

namespace engine {

class InputRecorder;
class Joystick;

// Reads keys, mouse, touches and the first gamepad from SDL events (the window hands every event
// to HandleEvent), plays input scripts, and at the start of each frame turns what arrived since
// the previous frame into that frame's state (read through Input) and updates the joysticks.
class InputSystem : public FrameSystem {
 public:
  InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;
  ~InputSystem() override;

  void HandleEvent(const SDL_Event& event);
  // The window's size in pixels: SDL counts y from the top, the engine from the bottom.
  void SetScreenSize(glm::ivec2 pixels) { screenSize_ = pixels; }
  // Mouse events come in window coordinates; on a high-DPI screen each is several pixels.
  void SetPixelsPerPoint(glm::vec2 scale) { pixelsPerPoint_ = scale; }
  glm::ivec2 screenSize() const { return screenSize_; }
  // Starts SDL's game controller support so gamepads report through HandleEvent. Returns false
  // (and logs) when SDL cannot; keys, mouse and touches work regardless.
  bool EnableGamepads();
  bool hasGamepad() const { return gamepad_ != nullptr; }

  // Replaces any script being played; playback starts with the next frame.
  void PlayScript(InputScript script) { scriptPlayer_.Start(std::move(script)); }
  bool isPlayingScript() const { return scriptPlayer_.isPlaying(); }

  // Records every event and frame from now on (none: stops recording).
  void SetRecorder(InputRecorder* recorder);
  // While a replay feeds the state, the devices' own events and the wall clock are left out.
  void SetDeviceEventsIgnored(bool ignored) { deviceEventsIgnored_ = ignored; }

  void OnFrameStart(float unscaledDeltaTime) override;

  // The state itself, for tests and tools that feed input without SDL.
  InputState& state() { return state_; }
  const InputState& state() const { return state_; }

  // Joysticks register while they are enabled and are updated right after the input is read.
  void AddJoystick(Joystick& joystick);
  void RemoveJoystick(Joystick& joystick);

 private:
  glm::vec2 FromWindow(float x, float y) const;
  glm::vec2 FromNormalised(float x, float y) const;
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleControllerAdded(int deviceIndex);
  void HandleControllerRemoved(std::int32_t instanceId);  // an SDL_JoystickID
  void HandleControllerAxis(const SDL_ControllerAxisEvent& axis);
  void CloseGamepad();

  InputState state_;
  InputScriptPlayer scriptPlayer_;
  InputRecorder* recorder_ = nullptr;
  bool deviceEventsIgnored_ = false;
  std::vector<Joystick*> joysticks_;
  glm::ivec2 screenSize_{0};
  glm::vec2 pixelsPerPoint_{1};
  bool leftShift_ = false, rightShift_ = false, leftCtrl_ = false, rightCtrl_ = false;
  bool gamepadsEnabled_ = false;
  _SDL_GameController* gamepad_ = nullptr;  // SDL_GameController
  std::int32_t gamepadId_ = -1;
  glm::vec2 gamepadRaw_{0};
};

}  // namespace engine
