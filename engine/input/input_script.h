#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"

namespace engine {

class Engine;

// A timed list of input events for headless runs and tests. One event per line:
//
//   # a comment; blank lines are skipped
//   at 0.5 joystick 0 1        # at 0.5 s: joystick pushed fully up (x, y within -1..1)
//   frame 40 joystick 0 0      # on the 40th frame: joystick back to rest
//   frame 3 key down Space     # key names: A..Z, 0..9, Up, Down, Left, Right, Space, Escape,
//   frame 5 key up Space       #   Return, F1..F12, Shift, Ctrl (any case)
//   at 1.25 pointer down 120 300   # primary pointer, screen pixels from the bottom left
//   at 1.3 pointer move 180 300
//   at 1.4 pointer up 180 300
//
// Frames count from 1, the first frame played. "at t" fires in the first frame by whose end t
// seconds of unscaled time have passed since playback began ("at 0" is the first frame).
struct InputScriptEvent {
  enum class Kind { Joystick, KeyDown, KeyUp, PointerDown, PointerMove, PointerUp };

  bool atFrame = false;  // else at a time
  double seconds = 0;
  std::int64_t frame = 0;
  Kind kind = Kind::Joystick;
  glm::vec2 value{0};  // joystick axes or pointer position
  KeyCode key = KeyCode::A;
};

struct InputScript {
  std::string source;                    // file name, for log lines
  std::vector<InputScriptEvent> events;  // in file order
};

// The largest script read: a million events of a hand-written or recorded run fit well below it.
inline constexpr std::size_t kInputScriptLimit = std::size_t{32} << 20;

// The script, or nothing after logging the first error with its source and line number.
std::optional<InputScript> ParseInputScript(std::string_view text, std::string_view source);
std::optional<InputScript> LoadInputScript(const std::filesystem::path& file);

// Loads the script and hands it to the engine's InputSystem (the --input-script option).
// Returns false, after logging why, when the file is unreadable or broken or the engine has no
// InputSystem; the run then goes on without scripted input.
bool PlayInputScriptFile(Engine& engine, const std::filesystem::path& file);

}  // namespace engine
