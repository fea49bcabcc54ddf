#pragma once

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/replay_file.h"

namespace engine {

// What a recording starts from: the header lines of its replay file.
struct RecordingStart {
  std::string build;
  std::uint64_t seed = 0;
  glm::ivec2 screen{0};
  std::int64_t unixTime = 0;
  std::vector<std::string> arguments;
  std::vector<ReplayAsset> assets;
  std::vector<ReplayFileContent> startFiles;
};

struct RecorderSettings {
  bool keepWhole = false;  // every frame, for a replay of the whole session (--record)
  // The black box: the newest frames within these limits, in fixed storage.
  double ringSeconds = 0;  // 0: no black box
  std::size_t ringBytes = std::size_t{4} << 20;
  std::size_t ringFrames = 120 * 240;
};

// Writes the input an InputState is fed as lines of the replay format (replay_file.h) as it
// comes, so the session can be played again frame for frame. Lines of the coming frame gather
// until FrameStarted closes them behind the frame's step. The black box keeps the newest frames
// in a ring of fixed size: nothing is allocated per frame, and WriteBlackBoxFromSignal can write
// it from a crash handler, as it only copies bytes already formatted.
class InputRecorder {
 public:
  InputRecorder(const RecordingStart& start, RecorderSettings settings);
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  void MouseDown(glm::vec2 position);
  void MouseMove(glm::vec2 position);
  void MouseUp(glm::vec2 position);
  void TouchDown(std::int64_t finger, glm::vec2 position);
  void TouchMove(std::int64_t finger, glm::vec2 position);
  void TouchUp(std::int64_t finger, glm::vec2 position);
  void Gamepad(glm::vec2 raw);
  void Stick(glm::vec2 value);
  void Text(std::string_view utf8);
  void Focus(bool gained);
  void Clock(std::int64_t unixTime);

  // A frame of `step` seconds reads its input now, on a screen of that size.
  void FrameStarted(float step, glm::ivec2 screen);
  std::int64_t frameCount() const { return frames_; }

  // The whole session up to now (keepWhole), ending in these files.
  std::string WholeReplay(const std::vector<ReplayFileContent>& finalFiles) const;
  // The black box: the header and the newest frames it holds.
  std::string BlackBoxReplay() const;
  // The same, written to `path` through a temporary file beside it with nothing but open, write,
  // fsync, close and rename on bytes already in memory. For crash handlers on the main thread;
  // a crash on another thread while the main thread records can tear the newest frame.
  bool WriteBlackBoxFromSignal(const char* path, const char* temporaryPath) const noexcept;
  bool hasBlackBox() const { return ringCapacity_ > 0; }

 private:
  // No member initialisers: the marks are made unfilled and each is written whole before it is read.
  struct FrameMark {
    std::int64_t frame;
    double time;           // game seconds before the frame
    std::uint64_t offset;  // of its first byte in the ring, counting every byte ever kept
  };

  template <class... Args>
  void Line(fmt::format_string<Args...> format, Args&&... args);
  void KeepInRing(std::string_view block);
  std::uint64_t oldestRingByte() const;
  std::int64_t firstRingFrame() const;

  RecorderSettings settings_;
  std::string header_;   // the lines before "from"
  std::string pending_;  // the coming frame's lines
  std::string block_;    // a closed frame being kept
  std::string whole_;
  std::int64_t frames_ = 0;
  double time_ = 0;
  float lastStep_ = 0;
  glm::ivec2 lastScreen_{0};
  glm::vec2 lastGamepad_{0}, lastStick_{0};
  std::int64_t lastUnixTime_ = 0;

  std::unique_ptr<char[]> ring_;
  std::size_t ringCapacity_ = 0;
  std::unique_ptr<FrameMark[]> marks_;
  std::size_t markCapacity_ = 0;
  std::size_t firstMark_ = 0;
  std::size_t markCount_ = 0;
  std::atomic<std::uint64_t> ringWritten_{0};  // published once the bytes are in place
};

// Writes the recorder's black box into `folder` as blackbox-<unix seconds>.replay when the process
// gets a crash signal (segmentation fault, bus error, abort, illegal instruction, arithmetic
// fault), then lets the signal end the process as it would have. One recorder at a time; null
// uninstalls. The folder must exist.
void InstallBlackBoxCrashWriter(const InputRecorder* recorder, const std::string& folder);

}  // namespace engine
