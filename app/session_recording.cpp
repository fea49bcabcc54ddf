#include "app/session_recording.h"

#include <algorithm>
#include <chrono>

#include "app/build_version.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/platform/files.h"
#include "engine/render/screen.h"
#include "game/config/config_assets.h"

namespace blastyard {
namespace {

namespace fs = std::filesystem;

constexpr double kBlackBoxSeconds = 120;
constexpr std::size_t kMaxDataFileBytes = std::size_t{16} << 20;

void WatchForErrors(void* errorLogged, engine::LogLevel, std::string_view text) {
  if (text.starts_with("Error!")) *static_cast<bool*>(errorLogged) = true;
}

bool IsMovedAside(const fs::path& file) { return file.filename().string().find(".corrupt-") != std::string::npos; }

// Regular files of `folder` (not below it) as paths relative to `base`, in name order.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void AddFile(const fs::path& base, const fs::path& file, std::vector<engine::ReplayFileContent>& out) {
  const std::string relative = file.lexically_relative(base).generic_string();
  if (!engine::replay_format::IsSafeRelativePath(relative)) {
    engine::Log::Warning("Replay : {} is left out of the recording: its name is not a plain one", file.string());
    return;
  }
  engine::FileRead read = engine::ReadRegularFile(file, kMaxDataFileBytes);
  if (!read.ok()) {
    engine::Log::Warning("Replay : {} is left out of the recording: {}", file.string(), read.reason);
    return;
  }
  out.push_back({relative, std::move(read.bytes)});
}

}  // namespace

std::string BuildVersion() { return BLASTYARD_BUILD_VERSION; }

std::vector<engine::ReplayFileContent> ReadDataFiles(const fs::path& dataFolder) {
  std::vector<engine::ReplayFileContent> files;
  for (const fs::path& file : FilesIn(dataFolder / "data")) {
    if (!IsMovedAside(file) && file.extension() == ".json") AddFile(dataFolder, file, files);
  }
  if (fs::is_regular_file(dataFolder / "prefs.json")) AddFile(dataFolder, dataFolder / "prefs.json", files);
  return files;
}

std::vector<engine::ReplayAsset> AssetChecksums(const fs::path& assetsFolder) {
  std::vector<engine::ReplayAsset> assets;
  for (const char* folder : {"config", "levels"}) {
    for (const fs::path& file : FilesIn(assetsFolder / folder)) {
      const std::string relative = file.lexically_relative(assetsFolder).generic_string();
      const auto bytes = engine::ReadFile(file);
      if (bytes && engine::replay_format::IsSafeRelativePath(relative)) {
        assets.push_back({relative, engine::replay_format::Checksum(*bytes)});
      }
    }
  }
  return assets;
}

std::unique_ptr<SessionRecording> SessionRecording::Start(const AppOptions& options, bool window,
                                                          engine::InputSystem& input) {
  if (!options.record && !window) return nullptr;
  return std::unique_ptr<SessionRecording>(new SessionRecording(options, window, input));
}

SessionRecording::SessionRecording(const AppOptions& options, bool window, engine::InputSystem& input)
    : recorder_(engine::RecordingStart{.build = BuildVersion(),
                                       .seed = options.seed,
                                       .screen = engine::Screen::size(),
                                       .unixTime = input.state().unixTime(),
                                       .arguments = GameShapingArguments(options),
                                       .assets = AssetChecksums(AssetsFolder()),
                                       .startFiles = ReadDataFiles(engine::PersistentDataPath())},
                engine::RecorderSettings{.keepWhole = options.record.has_value(),
                                         .ringSeconds = window ? kBlackBoxSeconds : 0}),
      input_(&input),
      recordFile_(options.record),
      dataFolder_(engine::PersistentDataPath()) {
  input.SetRecorder(&recorder_);
  if (recorder_.hasBlackBox()) {
    std::error_code error;
    fs::create_directories(dataFolder_, error);
    engine::InstallBlackBoxCrashWriter(&recorder_, dataFolder_.string());
  }
  engine::Log::AddLineObserver(&WatchForErrors, &errorLogged_);
}

SessionRecording::~SessionRecording() {
  Stop();
  engine::Log::RemoveLineObserver(&WatchForErrors, &errorLogged_);
  if (recorder_.hasBlackBox()) engine::InstallBlackBoxCrashWriter(nullptr, {});
}

void SessionRecording::AfterFrame() {
  if (recorder_.hasBlackBox() && engine::Input::GetKeyDown(engine::KeyCode::F3)) WriteBlackBox("F3 was pressed");
}

void SessionRecording::Stop() {
  if (input_ != nullptr) input_->SetRecorder(nullptr);
  input_ = nullptr;
}

void SessionRecording::Finish() {
  Stop();
  if (recordFile_) {
    if (engine::WriteFileAtomic(*recordFile_, recorder_.WholeReplay(ReadDataFiles(dataFolder_)))) {
      engine::Log::Info("Replay : the session ({} frames) is recorded in {}", recorder_.frameCount(),
                        recordFile_->string());
    }
  }
  if (recorder_.hasBlackBox() && errorLogged_) WriteBlackBox("an \"Error!\" line was logged");
}

void SessionRecording::WriteBlackBox(std::string_view why) const {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const fs::path file = dataFolder_ / ("blackbox-" + std::to_string(seconds) + ".replay");
  if (engine::WriteFileAtomic(file, recorder_.BlackBoxReplay())) {
    engine::Log::Info("Black box : {}; the last two minutes of input are in {} (attach it to a bug report)", why,
                      file.string());
  }
}

}  // namespace blastyard
