#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "engine/input/input_recorder.h"

namespace engine {
class InputSystem;
}  // namespace engine

namespace blastyard {

// The name of this build, as a replay's "build" line writes it.
std::string BuildVersion();
// The files of the data folder a replay starts from and ends in: the save records (every file of
// data/ but those moved aside as damaged) and the preference store.
std::vector<engine::ReplayFileContent> ReadDataFiles(const std::filesystem::path& dataFolder);
// The configuration and level files the game reads, with their checksums.
std::vector<engine::ReplayAsset> AssetChecksums(const std::filesystem::path& assetsFolder);

// Records the run's input: the whole session for --record, and in window runs the black box,
// the last two minutes, written to the data folder as blackbox-<unix seconds>.replay on F3, on a
// crash signal, or at the end of a run that logged an "Error!" line.
class SessionRecording {
 public:
  // Nothing when the run wants neither.
  static std::unique_ptr<SessionRecording> Start(const AppOptions& options, bool window, engine::InputSystem& input);
  SessionRecording(const SessionRecording&) = delete;
  SessionRecording& operator=(const SessionRecording&) = delete;
  ~SessionRecording();

  void FocusChanged(bool hasFocus) { recorder_.Focus(hasFocus); }
  // F3 writes the black box at once.
  void AfterFrame();
  // The last frame has run: nothing more is recorded.
  void Stop();
  // The game has saved: writes the --record file, and the black box after an "Error!" line.
  void Finish();

 private:
  SessionRecording(const AppOptions& options, bool window, engine::InputSystem& input);
  void WriteBlackBox(std::string_view why) const;

  engine::InputRecorder recorder_;
  engine::InputSystem* input_;
  std::optional<std::filesystem::path> recordFile_;
  std::filesystem::path dataFolder_;
  bool errorLogged_ = false;
};

}  // namespace blastyard
