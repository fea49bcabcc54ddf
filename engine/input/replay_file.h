#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"

namespace engine {

// A recorded session: what the run started from and the input its frames read, frame for frame.
// One item per line, words separated by spaces:
//
//   blastyard-replay 1                the first line: the format and its version
//   # a comment; blank lines are skipped
//   build 0efe5da                     the build that recorded it
//   seed 42                           the seed of the random numbers
//   screen 540 960                    the screen in pixels at the start
//   clock 1798897146                  the wall clock at the start, in unix seconds
//   arg --level                       one command-line word that shaped the run, in order
//   asset levels/level_1.json 9f86d081884c7d65   an asset the run read, its FNV-1a 64 in hex
//   file data/USER_DATA.json 7b7d     a file of the data folder at the start, its bytes in hex
//   from 1                            the first frame of the input below (later in a black box)
//   frame 1 step 0.016666668          frames from this one on last this many seconds
//   frame 1 key down A                key names as in input scripts (A, 7, Up, F3, Shift, ...)
//   frame 2 key up A
//   frame 3 mouse down 120 300        the left mouse button, pixels from the bottom left
//   frame 3 mouse move 130 300
//   frame 4 mouse up 130 300
//   frame 5 touch down 7 120 300      finger 7; also "touch move" and "touch up"
//   frame 6 gamepad 0.5 -0.25         the gamepad's raw left stick
//   frame 6 stick 0.5 0.5             the stick value a script or the bot asked for
//   frame 7 text 6869                 typed text, its UTF-8 bytes in hex
//   frame 8 focus lost                or "focus gained"
//   frame 9 screen 960 540            the window took another size
//   frame 60 clock 1798897147         the wall clock went on to this second
//   end 6672                          how many frames the run lasted: a file without it was cut short
//   final data/USER_DATA.json 7b7d    a data-folder file as the run left it (after "end" only)
//
// Header lines come before "from" and the first frame; frames never go back. A frame's lines are
// fed before that frame reads its input (frames count from 1); a frame with no line of its own
// lasts as long as the one before it.
struct ReplayEvent {
  enum class Kind {
    Step,
    KeyDown,
    KeyUp,
    MouseDown,
    MouseMove,
    MouseUp,
    TouchDown,
    TouchMove,
    TouchUp,
    Gamepad,
    Stick,
    Text,
    Focus,
    Screen,
    Clock
  };

  std::int64_t frame = 1;
  Kind kind = Kind::Step;
  float step = 0;           // Step: seconds
  glm::vec2 value{0};       // positions, stick values, the screen size
  std::int64_t finger = 0;  // touches
  KeyCode key = KeyCode::A;
  bool focus = false;         // Focus: gained, else lost
  std::int64_t unixTime = 0;  // Clock: seconds
  std::string text;           // Text: the typed bytes
};

struct ReplayFileContent {
  std::string path;  // relative to the data folder, "/" between its parts
  std::string bytes;
};

struct ReplayAsset {
  std::string path;  // relative to the assets folder
  std::uint64_t checksum = 0;
};

struct Replay {
  std::string source;  // file name, for log lines
  std::string build;
  std::uint64_t seed = 0;
  glm::ivec2 screen{0};
  std::int64_t unixTime = 0;  // the wall clock at the start; 0: not recorded
  std::vector<std::string> arguments;
  std::vector<ReplayAsset> assets;
  std::vector<ReplayFileContent> startFiles;
  std::int64_t firstFrame = 1;
  std::vector<ReplayEvent> events;  // in frame order
  std::int64_t frameCount = 0;
  std::vector<ReplayFileContent> endFiles;
};

// The replay, or nothing after logging the first fault with its source and line number.
std::optional<Replay> ParseReplay(std::string_view text, std::string_view source);
std::optional<Replay> LoadReplay(const std::filesystem::path& file);

// The words of the format shared by the reader and the recorder.
namespace replay_format {
inline constexpr std::string_view kMagic = "blastyard-replay 1";
// A relative path of plain parts (letters, digits, '_', '-', '.'), none of them "." or "..":
// what a replay may name inside the scratch folder it fills.
bool IsSafeRelativePath(std::string_view path);
// FNV-1a, 64 bits: the checksum of an asset line.
std::uint64_t Checksum(std::string_view bytes);
// Appends the bytes as lower-case hex.
void AppendHex(std::string& out, std::string_view bytes);
}  // namespace replay_format

}  // namespace engine
