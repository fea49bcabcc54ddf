#include "app/replay_run.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/run_loop.h"
#include "app/session_recording.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/platform/files.h"
#include "engine/render/screen.h"
#include "game/config/config_assets.h"

namespace blastyard {
namespace {

namespace fs = std::filesystem;

// Says what keeps the replay from matching the recorded run; the replay plays regardless.
void SayWhatDiffers(const engine::Replay& replay) {
  if (replay.build != BuildVersion()) {
    engine::Log::Warning("Replay {}: recorded by build {}, this is build {}; it may play differently", replay.source,
                         replay.build, BuildVersion());
  }
  if (replay.firstFrame > 1) {
    engine::Log::Warning(
        "Replay {}: a black box holding the input of frames {} to {} only; what came before is lost, so the replay "
        "starts from the session's first save files and will not match it",
        replay.source, replay.firstFrame, replay.frameCount);
  }
  const fs::path assets = AssetsFolder();
  for (const engine::ReplayAsset& asset : replay.assets) {
    const auto bytes = engine::ReadFile(assets / asset.path);
    if (!bytes) {
      engine::Log::Warning("Replay {}: {} is missing here; the replay cannot match the recorded run", replay.source,
                           asset.path);
    } else if (engine::replay_format::Checksum(*bytes) != asset.checksum) {
      engine::Log::Warning("Replay {}: {} is not the one the run was recorded with; the replay may play differently",
                           replay.source, asset.path);
    }
  }
}

// The folder the replay writes in: the one asked for when it is empty or missing, else a new one.
std::optional<fs::path> ScratchFolder(const AppOptions& options) {
  std::error_code error;
  if (options.dataDir) {
    if (fs::exists(*options.dataDir, error) && !fs::is_empty(*options.dataDir, error)) {
      engine::Log::Error("Replay : {} is not empty; a replay plays on a data folder of its own, never over saved games",
                         options.dataDir->string());
      return std::nullopt;
    }
    fs::create_directories(*options.dataDir, error);
    if (error) {
      engine::Log::Error("Replay : cannot make {}: {}", options.dataDir->string(), error.message());
      return std::nullopt;
    }
    return *options.dataDir;
  }
  std::string name = (fs::temp_directory_path(error) / "blastyard-replay-XXXXXX").string();
  if (::mkdtemp(name.data()) == nullptr) {
    engine::Log::Error("Replay : cannot make a scratch data folder in {}", fs::temp_directory_path(error).string());
    return std::nullopt;
  }
  return fs::path(name);
}

}  // namespace

std::unique_ptr<ReplayRun> ReplayRun::Prepare(AppOptions& options) {
  auto replay = engine::LoadReplay(*options.replay);
  if (!replay) return nullptr;
  AppOptions recorded;
  const std::vector<std::string_view> words(replay->arguments.begin(), replay->arguments.end());
  if (const ParsedCommandLine parsed = ParseArguments(words, recorded); parsed.exitCode) {
    engine::Log::Error("Replay {}: its \"arg\" lines are not options of this game ({}); the replay is refused",
                       replay->source, parsed.text);
    return nullptr;
  }
  const auto scratch = ScratchFolder(options);
  if (!scratch) return nullptr;
  for (const engine::ReplayFileContent& file : replay->startFiles) {
    if (!engine::WriteFileAtomic(*scratch / file.path, file.bytes)) return nullptr;
  }
  SayWhatDiffers(*replay);
  engine::Log::Info("Replay {}: {} frames, seed {}, on the scratch data folder {}", replay->source, replay->frameCount,
                    replay->seed, scratch->string());

  TakeGameShapingOptions(recorded, options);
  options.seed = replay->seed;
  options.dataDir = *scratch;
  options.autoplay.reset();  // what the bot did is in the recorded input
  options.inputScript.reset();
  options.record.reset();
  if (!options.headless) options.windowSize = {replay->screen.x, replay->screen.y};
  return std::unique_ptr<ReplayRun>(new ReplayRun(std::move(*replay), *scratch));
}

ReplayRun::ReplayRun(engine::Replay replay, fs::path scratch)
    : replay_(std::move(replay)), scratch_(std::move(scratch)), player_(replay_) {}

void ReplayRun::Attach(engine::Engine& engine, engine::InputSystem& input) {
  engine_ = &engine;
  input_ = &input;
  state_ = &input.state();
  input.SetDeviceEventsIgnored(true);
  if (replay_.unixTime != 0) state_->SetUnixTime(replay_.unixTime);
  SetScreenSize(replay_.screen);
}

void ReplayRun::SetFocus(bool hasFocus) { blastyard::SetFocus(*engine_, hasFocus); }

void ReplayRun::SetScreenSize(glm::ivec2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0) return;
  engine::Screen::SetSize(pixels);
  input_->SetScreenSize(pixels);
}

int ReplayRun::Finish(int runExitCode) const {
  if (!player_.finished()) {
    engine::Log::Warning("Replay {}: stopped after {} of {} frames", replay_.source, player_.frame(),
                         replay_.frameCount);
    return runExitCode;
  }
  if (replay_.endFiles.empty()) {
    engine::Log::Info("Replay {}: played {} frames; the file holds no final save files to compare with", replay_.source,
                      replay_.frameCount);
    return runExitCode;
  }
  int differing = 0;
  for (const engine::ReplayFileContent& file : replay_.endFiles) {
    if (engine::ReadFile(scratch_ / file.path) != file.bytes) {
      engine::Log::Error("Replay {}: {} differs from the one the recorded run left", replay_.source, file.path);
      ++differing;
    }
  }
  if (differing > 0) return 1;
  engine::Log::Info("Replay {}: played {} frames; the {} save files match the recorded run byte for byte",
                    replay_.source, replay_.frameCount, replay_.endFiles.size());
  return runExitCode;
}

}  // namespace blastyard
