#pragma once

#include <filesystem>
#include <memory>

#include "app/app_options.h"
#include "engine/input/replay_file.h"
#include "engine/input/replay_player.h"

namespace engine {
class Engine;
class InputSystem;
}  // namespace engine

namespace blastyard {

// --replay: plays a recorded session again frame for frame, from its seed and its starting files
// copied into a scratch data folder (never the player's own), and says at the end whether the
// save files came out byte for byte as the recorded run left them.
class ReplayRun : public engine::ReplayHost {
 public:
  // Reads and checks the replay (another build, a missing or changed level file: said at once),
  // fills the scratch folder and sets the options the recorded run had. Nothing, after logging
  // why, when the replay cannot be played.
  static std::unique_ptr<ReplayRun> Prepare(AppOptions& options);

  // The run's engine is made: the replay drives its input from now on.
  void Attach(engine::Engine& engine, engine::InputSystem& input);
  // Feeds the next frame's input; its length in seconds.
  float NextFrame() { return player_.FeedFrame(*state_, *this); }
  bool finished() const { return player_.finished(); }
  // The run has ended and saved: compares the save files with the recorded ones. The exit code.
  int Finish(int runExitCode) const;

  void SetFocus(bool hasFocus) override;
  void SetScreenSize(glm::ivec2 pixels) override;

 private:
  ReplayRun(engine::Replay replay, std::filesystem::path scratch);

  engine::Replay replay_;
  std::filesystem::path scratch_;
  engine::ReplayPlayer player_;
  engine::Engine* engine_ = nullptr;
  engine::InputSystem* input_ = nullptr;
  engine::InputState* state_ = nullptr;
};

}  // namespace blastyard
