#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/frame_costs.h"

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace blastyard {

// --frame-stats FILE: one CSV row per frame with where the game thread's CPU time went (update,
// physics, render submission, in ms) and what the renderer handed to the driver (draw calls and
// triangles of every pass; 0 in a headless run, which draws nothing). The run's mean costs per
// frame go to the log when it ends, the figure a browser run and a native one compare by.
class FrameStatsFile {
 public:
  // Starts measuring the engine's frames. Null, with a log line, when the file cannot be written:
  // the run goes on without it.
  static std::unique_ptr<FrameStatsFile> Open(const std::filesystem::path& file, engine::Engine& engine);
  FrameStatsFile(const FrameStatsFile&) = delete;
  FrameStatsFile& operator=(const FrameStatsFile&) = delete;
  ~FrameStatsFile();

  // The row of the frame the engine has just run.
  void Write(const engine::Engine& engine, const engine::Renderer* renderer);

 private:
  explicit FrameStatsFile(std::FILE* file) : file_(file) {}

  std::FILE* file_;
  engine::FrameCosts total_;
  long long frames_ = 0;
};

}  // namespace blastyard
