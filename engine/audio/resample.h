#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Reads interleaved stereo frames `step` frames apart (linear interpolation) into `out`, which is
// resized to fit and keeps its capacity. A step of 2 plays twice as fast: half the frames, an
// octave up. Steps are taken as at least 1/64.
void ResampleStereo(std::span<const std::int16_t> in, double step, std::vector<std::int16_t>& out);

}  // namespace engine
