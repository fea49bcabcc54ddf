#include "app/frame_stats_file.h"

#include <cerrno>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace blastyard {

std::unique_ptr<FrameStatsFile> FrameStatsFile::Open(const std::filesystem::path& file, engine::Engine& engine) {
  std::FILE* handle = std::fopen(file.c_str(), "w");
  if (!handle) {
    engine::Log::Warning("Blastyard : frame stats not written, cannot open {}: {}", file.string(),
                         std::strerror(errno));
    return nullptr;
  }
  std::fputs("frame,update_ms,physics_ms,render_ms,draw_calls,triangles,frame_end_ms\n", handle);
  engine.SetMeasuringFrameCosts(true);
  return std::unique_ptr<FrameStatsFile>(new FrameStatsFile(handle));
}

FrameStatsFile::~FrameStatsFile() {
  if (std::fclose(file_) != 0)
    engine::Log::Warning("Blastyard : frame stats file incomplete: {}", std::strerror(errno));
}

void FrameStatsFile::Write(const engine::Engine& engine, const engine::Renderer* renderer) {
  const engine::FrameCosts& costs = engine.lastFrameCosts();
  const engine::Renderer::Stats stats = renderer ? renderer->stats() : engine::Renderer::Stats{};
  std::fprintf(file_, "%lld,%.4f,%.4f,%.4f,%d,%lld,%.4f\n", static_cast<long long>(engine.time().frameCount),
               costs.update, costs.physics, costs.render, stats.drawCalls + stats.shadowDrawCalls,
               static_cast<long long>(stats.triangles), costs.frameEnd);
}

}  // namespace blastyard
