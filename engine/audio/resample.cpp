/*
 * Reads stereo frames at fractional positions by linear interpolation, either a whole clip into a
 * vector or, through a voice, one output buffer at a time. The voice keeps its position between
 * reads and reports its end through an atomic flag.
 */
#include "engine/audio/resample.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One stereo frame `blend` of the way from frame `first` to frame `second`.
void BlendFrames(std::span<const std::int16_t> in, std::size_t first, std::size_t second, double blend,
                 std::int16_t* out) {
  for (std::size_t channel = 0; channel < 2; ++channel) {
    const double a = in[first * 2 + channel];
    const double b = in[second * 2 + channel];
    // A quarter of the way from 100 to 200 gives 125.
    out[channel] = static_cast<std::int16_t>(std::lround(a + (b - a) * blend));
  }
}

}  // namespace

void ResampleStereo(std::span<const std::int16_t> in, double step, std::vector<std::int16_t>& out) {
  // A step of zero or less would otherwise divide by zero or give a meaningless frame count below.
  step = std::max(step, 1.0 / 64.0);
  const std::size_t inFrames = in.size() / 2;
  if (inFrames == 0) {
    out.clear();
    return;
  }
  // Stops at the last position not past the final input frame: 5 frames at step 1.5 give floor(4 /
  // 1.5) + 1 = 3, read at 0, 1.5 and 3.
  const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(inFrames - 1) / step)) + 1;
  out.resize(outFrames * 2);
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double position = static_cast<double>(i) * step;
    const auto first = static_cast<std::size_t>(position);
    const std::size_t second = std::min(first + 1, inFrames - 1);
    BlendFrames(in, first, second, position - static_cast<double>(first), &out[i * 2]);
  }
}

// Sets plain fields without a lock, so the mixer must not be reading this voice meanwhile. Fewer
// than two samples hold no whole frame, and the voice then starts out finished.
void ResamplingVoice::Start(std::span<const std::int16_t> samples, double step, bool loop) {
  samples_ = samples;
  position_ = 0;
  step_ = std::max(step, 1.0 / 64.0);
  loop_ = loop;
  finished_.store(samples.size() < 2, std::memory_order_release);
}

void ResamplingVoice::Read(std::span<std::int16_t> out) {
  const std::size_t frames = samples_.size() / 2;
  const auto length = static_cast<double>(frames);
  for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
    // Keeps the fraction when wrapping, so the loop stays in time: position 101.5 in a clip of 100
    // frames becomes 1.5.
    if (loop_ && position_ >= length) position_ = std::fmod(position_, length);
    // Position 99 of 100 frames still plays; anything beyond it ends a single pass, and the rest
    // of the buffer is filled with silence.
    if (finished_.load(std::memory_order_relaxed) || (!loop_ && position_ > length - 1)) {
      out[i] = out[i + 1] = 0;
      if (!finished_.load(std::memory_order_relaxed)) finished_.store(true, std::memory_order_release);
      continue;
    }
    const auto first = static_cast<std::size_t>(position_);
    // A loop blends its last frame into its first; a single pass holds its last frame.
    const std::size_t second = first + 1 < frames ? first + 1 : (loop_ ? 0 : first);
    BlendFrames(samples_, first, second, position_ - static_cast<double>(first), &out[i]);
    position_ += step_;
  }
}

}  // namespace engine
