#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/frame_system.h"
#include "engine/platform/preferences.h"

namespace engine {

// One engine's persistent data folder and its preference store (prefs.json in that folder). An
// engine starts with the folder the run chose (SetPersistentDataPath before it was made); the
// facades PersistentDataPath(), SetPersistentDataPath() and Preferences::Shared() read and set the
// current engine's.
class PersistentData final : public EngineService {
 public:
  PersistentData();
  static PersistentData& Of(Engine& engine);

  const std::filesystem::path& path() const { return path_; }
  void SetPath(std::filesystem::path path) { path_ = std::move(path); }
  // Loaded on first use; when the folder changes, unsaved values go to the old file and the new
  // folder's file is loaded.
  Preferences& preferences() { return Preferences::InFolder(preferences_, path_); }

  // Set by whoever saves the run's progress here while its last save is not on disk (a failed
  // write, or saving turned off); the application then ends with a failure exit code.
  bool progressUnsaved() const { return progressUnsaved_; }
  void SetProgressUnsaved(bool unsaved) { progressUnsaved_ = unsaved; }

 private:
  std::filesystem::path path_;
  bool progressUnsaved_ = false;
  std::unique_ptr<Preferences> preferences_;
};

}  // namespace engine
