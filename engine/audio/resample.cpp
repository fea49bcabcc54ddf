#include "engine/audio/resample.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ResampleStereo(std::span<const std::int16_t> in, double step, std::vector<std::int16_t>& out) {
  step = std::max(step, 1.0 / 64.0);
  const std::size_t inFrames = in.size() / 2;
  if (inFrames == 0) {
    out.clear();
    return;
  }
  const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(inFrames - 1) / step)) + 1;
  out.resize(outFrames * 2);
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double position = static_cast<double>(i) * step;
    const auto first = static_cast<std::size_t>(position);
    const std::size_t second = std::min(first + 1, inFrames - 1);
    const double blend = position - static_cast<double>(first);
    for (std::size_t channel = 0; channel < 2; ++channel) {
      const double a = in[first * 2 + channel];
      const double b = in[second * 2 + channel];
      out[i * 2 + channel] = static_cast<std::int16_t>(std::lround(a + (b - a) * blend));
    }
  }
}

}  // namespace engine
