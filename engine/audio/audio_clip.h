#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A sound held in the mixer's format (see audio_format.h). Clips are shared by the sources that
// play them and must not change while they play.
class AudioClip {
 public:
  // A WAV file in any format SDL reads; nothing (after logging why) when it cannot be read.
  static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);
  // Mono samples in -1..1 at any rate (generated sounds).
  static std::shared_ptr<AudioClip> FromMonoSamples(std::string name, std::span<const float> samples, int sampleRate);

  AudioClip(std::string name, std::vector<std::int16_t> stereoFrames);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  const std::string& name() const { return name_; }
  std::span<const std::int16_t> samples() const { return samples_; }  // interleaved left, right
  std::size_t frameCount() const { return samples_.size() / 2; }
  float length() const;  // seconds
  // The largest sample, 0..1 of full scale: how loud the clip can get, for the master limiter.
  float peak() const { return peak_; }

  // The mixer's view of the samples.
  Mix_Chunk* chunk() const { return chunk_.get(); }

 private:
  std::string name_;
  std::vector<std::int16_t> samples_;
  float peak_ = 0;
  std::unique_ptr<Mix_Chunk> chunk_;
};

}  // namespace engine
