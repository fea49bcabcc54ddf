// Whole-game figures from real runs of the game, one measurement per mode (run by figures.sh;
// without a mode: steady and explosion):
//   autoplay N [FRAMES]  the player bot plays mission N headless: mean and worst frame of game
//                        logic plus physics, game seconds per wall second, allocations per frame
//   explosion [--frames] [--runs N]
//                        the largest mission: the frame of one charge that knocks the house apart
//                        and the 120 frames after it, each the median of N runs (5; --frames: each
//                        frame's median; callgrind: see bench/game/blast_timings.h, with --runs 1)
//   steady               the largest mission standing: CPU time and allocations per frame
//   drawn N BLOWN [PNG]  window run: mission N standing (0) or blown apart (1), 120 frames of CPU
//                        split into update, physics and render submission, draw calls, triangles
//                        and uploads; a screenshot of the 40th frame
//   first-frame          window run: time from the program's start (or $BLASTYARD_LAUNCH_NS, the
//                        launch time in ns since the epoch) to the first drawn frame of mission 1,
//                        and the process's CPU time until then
// Frame times are the thread's CPU time, which a busy machine inflates less than the wall clock;
// wall-clock figures are printed beside them.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "bench/alloc_counter.h"
#include "bench/game/blast_timings.h"
#include "bench/game/mission_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/core/game_core.h"
#include "game/world/level.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kExplosionRuns = 5;
constexpr int kDefaultAutoplayFrames = 60 * 60 * 15;  // 15 game minutes, a guard against a stuck bot

double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Per-frame times of a stretch of frames.
struct FrameTimes {
  int frames = 0;
  double cpuSum = 0;
  double cpuWorst = 0;
  double wallSum = 0;
  double wallWorst = 0;

  void Add(double cpu, double wall) {
    ++frames;
    cpuSum += cpu;
    wallSum += wall;
    cpuWorst = std::max(cpuWorst, cpu);
    wallWorst = std::max(wallWorst, wall);
  }
  double cpuMean() const { return frames ? cpuSum / frames : 0; }
  double wallMean() const { return frames ? wallSum / frames : 0; }
};

template <class StepFn>
void TimeFrame(FrameTimes& times, StepFn&& step) {
  const double cpu = bench::ThreadMilliseconds();
  const double wall = WallMilliseconds();
  step();
  times.Add(bench::ThreadMilliseconds() - cpu, WallMilliseconds() - wall);
}

int Autoplay(int mission, int maxFrames) {
  bench::MissionWorld world(mission);
  auto& bot = world.engine().scene().CreateObject("Autoplay").AddComponent<AutoplayBot>();
  bot.missionsToPlay = 1;
  FrameTimes times;
  std::uint64_t allocations = 0;
  const double wallStart = WallMilliseconds();
  while (!bot.finished() && times.frames < maxFrames) {
    bench::AllocationScope scope;
    TimeFrame(times, [&] { world.Step(); });
    allocations += scope.Count();
  }
  const double wallSeconds = (WallMilliseconds() - wallStart) / 1e3;
  const double gameSeconds = times.frames * kFrame;
  std::printf(
      "autoplay mission %d: %s after %.1f game s; frame cpu mean %.3f ms worst %.2f ms; wall mean %.3f ms worst "
      "%.2f ms; %.0fx real time (cpu %.0fx); %.1f allocations per frame\n",
      mission, bot.finished() ? "completed" : "NOT completed", gameSeconds, times.cpuMean(), times.cpuWorst,
      times.wallMean(), times.wallWorst, gameSeconds / wallSeconds, gameSeconds / (times.cpuSum / 1e3),
      static_cast<double>(allocations) / std::max(1, times.frames));
  return bot.finished() ? 0 : 2;
}

int Explosion(int runs, bool printFrames) {
  bench::BlastTimings timings;
  bench::BlastTimings frameEnds;  // the frame-end part of each frame after (the save point)
  int knocked = 0;
  int units = 0;
  for (int run = 0; run < runs; ++run) {
    bench::MissionWorld world(5);
    for (int i = 0; i < 60; ++i) world.Step();
    double blast = 0;
    knocked = bench::TimeBlastFrame(world, blast);
    bench::BlastTimings::FramesAfter after{};
    bench::BlastTimings::FramesAfter afterFrameEnds{};
    bench::TimeFramesAfterBlast(world, after, afterFrameEnds);
    timings.Add(blast, after);
    frameEnds.Add(0, afterFrameEnds);
    units = world.core().Level->totalPiecesCount;
  }
  if (printFrames) {
    const bench::BlastTimings::FramesAfter medians = timings.afterMedians();
    const bench::BlastTimings::FramesAfter frameEndMedians = frameEnds.afterMedians();
    for (std::size_t i = 0; i < medians.size(); ++i)
      std::printf("  frame %3zu after: cpu %.2f ms, of it frame end %.2f ms\n", i + 1, medians[i], frameEndMedians[i]);
  }
  std::printf(
      "explosion mission 5: %d of %d units knocked off; %d runs, each frame's median over them: blast frame cpu "
      "%.2f ms (slowest run %.2f ms); %d frames after: cpu mean %.2f ms worst %.2f ms (frame %d); slowest single "
      "frame after of any run %.2f ms; frame end (the save point) worst %.2f ms (frame %d)\n",
      knocked, units, timings.runs(), timings.blastMedian(), timings.blastWorst(), bench::kFramesAfterBlast,
      timings.afterMean(), timings.afterWorst(), timings.afterWorstFrame(), timings.afterWorstOfAnyRun(),
      frameEnds.afterWorst(), frameEnds.afterWorstFrame());
  return 0;
}

int Steady() {
  bench::MissionWorld world(5);
  for (int i = 0; i < 120; ++i) world.Step();
  FrameTimes times;
  std::uint64_t allocations = 0;
  for (int i = 0; i < 600; ++i) {
    bench::AllocationScope scope;
    TimeFrame(times, [&] { world.Step(); });
    allocations += scope.Count();
  }
  std::printf(
      "steady mission 5: %zu objects; frame cpu mean %.3f ms worst %.2f ms (wall mean %.3f ms); %.2f allocations per "
      "frame\n",
      world.engine().scene().objectCount(), times.cpuMean(), times.cpuWorst, times.wallMean(),
      static_cast<double>(allocations) / times.frames);
  return 0;
}

std::int64_t NowNanosecondsSinceEpoch() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

int FirstFrame(std::int64_t launch) {
  auto window = engine::Window::Open({});
  if (!window) {
    std::printf("first-frame: no display with OpenGL 3.3 (run under xvfb-run)\n");
    return 1;
  }
  // MissionWorld steps (and draws) until the player has control; its first drawn frame of the
  // mission is the one in which the level is there.
  const bench::MissionWorld world(1, window.get());
  std::printf("first-frame: mission 1 first drawn %.0f ms after launch, process CPU %.0f ms\n",
              static_cast<double>(world.missionFirstFrameEnd() - launch) / 1e6,
              world.missionFirstFrameCpuMilliseconds());
  return 0;
}

// Window run at 540x960: mission N standing (blown 0) or in the two seconds after a whole-house
// charge (blown 1), frame by frame: where the game thread's CPU time went and what the renderer
// handed to the driver. With a file, a PNG of the 40th frame (the look before and after a change).
int Drawn(int mission, bool blown, const char* screenshot) {
  engine::Log::SetEcho(false);
  auto window = engine::Window::Open({.size = {540, 960}, .hidden = true});
  if (!window) {
    std::printf("drawn: no display with OpenGL 3.3 (run under xvfb-run)\n");
    return 1;
  }
  bench::MissionWorld world(mission, window.get());
  const engine::Renderer& renderer = *world.systems().renderer;
  for (int i = 0; i < 30; ++i) world.Step();
  if (blown) world.Explode(bench::kHouseCharge);
  world.engine().SetMeasuringFrameCosts(true);
  FrameTimes total;
  FrameTimes update;
  FrameTimes physics;
  FrameTimes render;
  FrameTimes frameEnd;
  engine::Renderer::Stats worst;
  int worstFrame = 0;
  for (int frame = 1; frame <= 120; ++frame) {
    TimeFrame(total, [&] {
      world.Step();
      glFinish();
    });
    const engine::FrameCosts& costs = world.engine().lastFrameCosts();
    update.Add(costs.update, 0);
    physics.Add(costs.physics, 0);
    render.Add(costs.render, 0);
    frameEnd.Add(costs.frameEnd, 0);
    if (costs.render >= render.cpuWorst) worstFrame = frame;
    const engine::Renderer::Stats& stats = renderer.stats();
    worst.visibleMeshes = std::max(worst.visibleMeshes, stats.visibleMeshes);
    worst.drawCalls = std::max(worst.drawCalls, stats.drawCalls + stats.shadowDrawCalls);
    worst.triangles = std::max(worst.triangles, stats.triangles);
    worst.verticesUploaded = std::max(worst.verticesUploaded, stats.verticesUploaded);
    worst.bytesUploaded = std::max(worst.bytesUploaded, stats.bytesUploaded);
    if (screenshot && frame == 40) renderer.SaveScreenshot(screenshot);
  }
  std::printf(
      "drawn mission %d %s: frame cpu mean %.2f ms worst %.2f ms, wall mean %.2f ms worst %.2f ms; cpu mean / worst: "
      "update %.2f / %.2f, physics %.2f / %.2f, render submission %.2f / %.2f, frame end %.2f / %.2f ms (worst render "
      "in frame %d); most "
      "per frame: %d meshes visible, %d draw calls, %lld triangles, %lld vertices and %lld bytes uploaded\n",
      mission, blown ? "after a whole-house blast" : "standing", total.cpuMean(), total.cpuWorst, total.wallMean(),
      total.wallWorst, update.cpuMean(), update.cpuWorst, physics.cpuMean(), physics.cpuWorst, render.cpuMean(),
      render.cpuWorst, frameEnd.cpuMean(), frameEnd.cpuWorst, worstFrame, worst.visibleMeshes, worst.drawCalls,
      static_cast<long long>(worst.triangles), static_cast<long long>(worst.verticesUploaded),
      static_cast<long long>(worst.bytesUploaded));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::int64_t launch = [] {
    const char* given = std::getenv("BLASTYARD_LAUNCH_NS");
    return given ? std::atoll(given) : NowNanosecondsSinceEpoch();
  }();
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "autoplay" && argc > 2) {
    return Autoplay(std::atoi(argv[2]), argc > 3 ? std::atoi(argv[3]) : kDefaultAutoplayFrames);
  }
  if (mode == "explosion") {
    bool frames = false;
    int runs = kExplosionRuns;
    for (int i = 2; i < argc; ++i) {
      const std::string_view option = argv[i];
      if (option == "--frames") frames = true;
      if (option == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    }
    return Explosion(runs, frames);
  }
  if (mode == "steady") return Steady();
  if (mode == "first-frame") return FirstFrame(launch);
  if (mode == "drawn" && argc > 3)
    return Drawn(std::atoi(argv[2]), std::atoi(argv[3]) != 0, argc > 4 ? argv[4] : nullptr);
  if (mode.empty()) return Steady() + Explosion(kExplosionRuns, false);  // the headless figures of the largest mission
  std::fprintf(
      stderr,
      "usage: %s autoplay N [FRAMES] | explosion [--frames] [--runs N] | steady | first-frame | drawn N BLOWN [PNG]\n",
      argv[0]);
  return 1;
}
