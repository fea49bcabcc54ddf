#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_format.h"
#include "engine/audio/mixer_chunk.h"
#include "engine/audio/resample.h"
#include "engine/core/log.h"

namespace engine {

void PointChunkAt(Mix_Chunk& chunk, std::span<const std::int16_t> samples) {
  chunk.allocated = 0;
  // The mixer only reads chunk data; its API is not const-correct.
  chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
  // Counts bytes, not samples: 1000 stereo frames are 2000 samples and give 4000.
  chunk.alen = static_cast<Uint32>(samples.size_bytes());
  chunk.volume = MIX_MAX_VOLUME;
}

std::unique_ptr<Mix_Chunk> ChunkOf(std::span<const std::int16_t> samples) {
  auto chunk = std::make_unique<Mix_Chunk>();
  PointChunkAt(*chunk, samples);
  return chunk;
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> stereoFrames)
    : name_(std::move(name)), samples_(std::move(stereoFrames)), chunk_(ChunkOf(samples_)) {
  int largest = 0;
  for (const std::int16_t sample : samples_) largest = std::max(largest, std::abs(static_cast<int>(sample)));
  peak_ = static_cast<float>(largest) / 32768.0f;
}

// Defined here, where Mix_Chunk is a complete type, because unique_ptr needs that to delete it.
AudioClip::~AudioClip() = default;

float AudioClip::length() const {
  return static_cast<float>(frameCount()) / static_cast<float>(audio_format::kSampleRate);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.c_str(), &format, &buffer, &length) == nullptr) {
    Log::Error("AudioClip : LoadWav : {}: {}", file.string(), SDL_GetError());
    return nullptr;
  }
  SDL_AudioCVT convert{};
  // Only a negative result is a failure; 0 means the file already has the mixer's format and needs
  // no conversion.
  if (SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_S16SYS, audio_format::kChannels,
                        audio_format::kSampleRate) < 0) {
    Log::Error("AudioClip : LoadWav : {}: unsupported format: {}", file.string(), SDL_GetError());
    SDL_FreeWAV(buffer);
    return nullptr;
  }
  // SDL converts in place, so the buffer must hold the largest intermediate size, length times
  // len_mult. Turning mono into stereo alone doubles the data.
  std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, convert.len_mult)));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  convert.buf = work.data();
  convert.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&convert) < 0) {
    Log::Error("AudioClip : LoadWav : {}: conversion failed: {}", file.string(), SDL_GetError());
    return nullptr;
  }
  std::vector<std::int16_t> samples(static_cast<std::size_t>(convert.len_cvt) / sizeof(std::int16_t));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
  return std::make_shared<AudioClip>(file.stem().string(), std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromMonoSamples(std::string name, std::span<const float> samples,
                                                      int sampleRate) {
  std::vector<std::int16_t> stereo(samples.size() * 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float clamped = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
    const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
    stereo[i * 2] = value;
    stereo[i * 2 + 1] = value;
  }
  if (sampleRate != audio_format::kSampleRate && sampleRate > 0) {
    std::vector<std::int16_t> converted;
    ResampleStereo(stereo, static_cast<double>(sampleRate) / audio_format::kSampleRate, converted);
    stereo = std::move(converted);
  }
  return std::make_shared<AudioClip>(std::move(name), std::move(stereo));
}

}  // namespace engine
