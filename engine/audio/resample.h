#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Reads interleaved stereo frames `step` frames apart (linear interpolation) into `out`, which is
// resized to fit and keeps its capacity: a clip brought to the mixer's rate once, when it is made.
void ResampleStereo(std::span<const std::int16_t> in, double step, std::vector<std::int16_t>& out);

// Reads interleaved stereo frames of a clip at a pitch: `step` clip frames per output frame from
// a fractional read position, interpolating linearly, so a pitched sound starts at once instead of
// waiting for a resampled copy of its clip. A step of 2 plays twice as fast: an octave up, half as
// long. Steps are taken as at least 1/64. The mixer thread reads; the game thread starts it and
// watches `finished`.
class ResamplingVoice {
 public:
  // The samples must outlive the voice's playing.
  void Start(std::span<const std::int16_t> samples, double step, bool loop);
  // Fills `out` (interleaved stereo), with silence once a clip played once has ended.
  void Read(std::span<std::int16_t> out);
  // A clip played once has been read to its end.
  bool finished() const { return finished_.load(std::memory_order_acquire); }

 private:
  std::span<const std::int16_t> samples_;
  double position_ = 0;  // in clip frames
  double step_ = 1;
  bool loop_ = false;
  std::atomic<bool> finished_{true};
};

}  // namespace engine
