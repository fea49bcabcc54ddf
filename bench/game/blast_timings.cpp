#include "bench/game/blast_timings.h"

#include <time.h>

#include <algorithm>
#include <numeric>

#include "bench/game/mission_world.h"
#include "engine/core/engine.h"

namespace bench {
namespace {

// Takes a copy because it sorts. An even count averages the middle two, so 1, 2, 4, 10 gives 3; no
// values give 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void BlastTimings::Add(double blastMs, const FramesAfter& afterMs) {
  blasts_.push_back(blastMs);
  after_.push_back(afterMs);
}

double BlastTimings::blastMedian() const { return Median(blasts_); }

double BlastTimings::blastWorst() const {
  return blasts_.empty() ? 0 : *std::max_element(blasts_.begin(), blasts_.end());
}

// Gathers the same frame from each run into one buffer and takes its median, frame by frame. With
// no runs the medians are all 0.
BlastTimings::FramesAfter BlastTimings::afterMedians() const {
  FramesAfter medians{};
  std::vector<double> frame(after_.size());
  for (int i = 0; i < kFramesAfterBlast; ++i) {
    for (std::size_t run = 0; run < after_.size(); ++run) frame[run] = after_[run][static_cast<std::size_t>(i)];
    medians[static_cast<std::size_t>(i)] = Median(frame);
  }
  return medians;
}

double BlastTimings::afterMean() const {
  const FramesAfter medians = afterMedians();
  return std::accumulate(medians.begin(), medians.end(), 0.0) / kFramesAfterBlast;
}

double BlastTimings::afterWorst() const {
  const FramesAfter medians = afterMedians();
  return *std::max_element(medians.begin(), medians.end());
}

// The index of the largest median plus one, so the first frame is 1; on a tie the earliest frame
// wins.
int BlastTimings::afterWorstFrame() const {
  const FramesAfter medians = afterMedians();
  return static_cast<int>(std::max_element(medians.begin(), medians.end()) - medians.begin()) + 1;
}

// Looks at the raw times, not the medians: if one run of five spikes to 30 ms on a frame that
// takes 4 ms in the others, this reports 30 while that frame's median stays 4.
double BlastTimings::afterWorstOfAnyRun() const {
  double worst = 0;
  for (const FramesAfter& run : after_) worst = std::max(worst, *std::max_element(run.begin(), run.end()));
  return worst;
}

// The time covers both the explosion call and the step after it. The world moves on one frame, so
// TimeFramesAfterBlast must follow on the same world.
[[gnu::noinline]] int TimeBlastFrame(MissionWorld& world, double& blastMs) {
  const double start = ThreadMilliseconds();
  const int knocked = world.Explode(kHouseCharge);
  world.Step();
  blastMs = ThreadMilliseconds() - start;
  return knocked;
}

[[gnu::noinline]] void TimeFramesAfterBlast(MissionWorld& world, BlastTimings::FramesAfter& times,
                                            BlastTimings::FramesAfter& frameEndMs) {
  world.engine().SetMeasuringFrameCosts(true);
  for (std::size_t i = 0; i < times.size(); ++i) {
    const double start = ThreadMilliseconds();
    world.Step();
    times[i] = ThreadMilliseconds() - start;
    frameEndMs[i] = world.engine().lastFrameCosts().frameEnd;
  }
}

}  // namespace bench
