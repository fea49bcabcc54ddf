#pragma once

#include <array>
#include <vector>

namespace bench {

inline constexpr int kFramesAfterBlast = 120;

// The thread's CPU time in milliseconds, which a busy machine inflates less than the wall clock.
double ThreadMilliseconds();

// Frame times of the same blast run several times over. Each run is the same work frame for frame
// (the simulation is deterministic), so a frame's figure is its median over the runs: a moment of
// the machine's own load in one run does not move it. The slowest frame of any run is kept beside.
class BlastTimings {
 public:
  using FramesAfter = std::array<double, kFramesAfterBlast>;

  void Add(double blastMs, const FramesAfter& afterMs);

  int runs() const { return static_cast<int>(blasts_.size()); }
  double blastMedian() const;
  double blastWorst() const;
  FramesAfter afterMedians() const;
  double afterMean() const;     // of the per-frame medians
  double afterWorst() const;    // the slowest per-frame median
  int afterWorstFrame() const;  // which frame that is, from 1
  double afterWorstOfAnyRun() const;

 private:
  std::vector<double> blasts_;
  std::vector<FramesAfter> after_;
};

}  // namespace bench
