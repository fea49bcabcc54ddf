#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"

// Keeps one run's log lines off stderr and out of the kept history, so a run leaves nothing
// allocated behind (otherwise every run looks like a leak and the leak check slows fuzzing down).
class QuietLog {
 public:
  QuietLog() {
    engine::Log::SetEcho(false);
    engine::Log::ClearHistory();
  }
  ~QuietLog() { engine::Log::ClearHistory(); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
};

// A scratch folder of one fuzzing process, in memory when /dev/shm is there, removed at exit.
class FuzzFolder {
 public:
  explicit FuzzFolder(const std::string& name) {
    const std::filesystem::path shm("/dev/shm");
    const std::filesystem::path base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    path_ = base / ("blastyard-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~FuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
