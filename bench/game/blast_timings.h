#pragma once

#include <array>
#include <vector>

namespace bench {

class MissionWorld;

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

// The charge as big as the house going off and the frame that follows it: the units it knocked
// off, and the frame's time in blastMs. Out of line, like the next, so that callgrind can count it
// alone (--toggle-collect=*BlastFrame*).
int TimeBlastFrame(MissionWorld& world, double& blastMs);
// Each of the frames after the blast, one by one (--toggle-collect=*FramesAfterBlast*), and of each
// the part spent at the frame's end (the save point's writes) in frameEndMs.
void TimeFramesAfterBlast(MissionWorld& world, BlastTimings::FramesAfter& times, BlastTimings::FramesAfter& frameEndMs);

}  // namespace bench
