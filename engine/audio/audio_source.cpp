#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include <SDL_mixer.h>

#include "engine/audio/audio_format.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer_chunk.h"
#include "engine/audio/resample.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

bool IsUnitPitch(float pitch) { return std::abs(pitch - 1.0f) < 1e-3f; }

}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
  Stop();
  if (system_ != nullptr) system_->ReleaseOneShotsOf(*this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
  pitchedClip_ = nullptr;  // a new clip may reuse the old one's address
}

void AudioSource::SetVolume(float volume) { settings_.volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
}

void AudioSource::SetSpatialBlend(float blend) { settings_.spatialBlend = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::SetSpread(float degrees) { settings_.spread = std::clamp(degrees, 0.0f, 360.0f); }

void AudioSource::SetMaxDistance(float distance) { settings_.maxDistance = std::max(distance, 0.01f); }

void AudioSource::OnEnable() { system_ = scene().engine().GetSystem<AudioSystem>(); }

void AudioSource::OnDisable() {
  Stop();
  if (system_ != nullptr) system_->ReleaseOneShotsOf(*this);
  system_ = nullptr;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (system_ == nullptr || !system_->isOpen()) return;
  if (clip == nullptr) {
    Log::Warning("AudioSource : PlayOneShot : \"{}\" was given no clip", gameObject().name());
    return;
  }
  Mix_Chunk* chunk = clip->chunk();
  const int channel = system_->AcquireOneShotChannel(*this, std::move(clip), volumeScale);
  if (channel < 0) return;
  system_->ApplyMix(channel, *this);
  if (Mix_PlayChannel(channel, chunk, 0) < 0) {
    Log::Warning("AudioSource : PlayOneShot : \"{}\": {}", gameObject().name(), Mix_GetError());
    system_->ReleaseChannel(channel);
  }
}

int AudioSource::playingOneShots() const { return system_ != nullptr ? system_->oneShotCount(*this) : 0; }

void AudioSource::Play() {
  if (system_ == nullptr || !system_->isOpen()) return;
  if (clip_ == nullptr) {
    Log::Warning("AudioSource : Play : \"{}\" has no clip", gameObject().name());
    return;
  }
  // Halting first also means the mixer no longer reads the buffer about to be rewritten.
  Stop();
  Mix_Chunk* chunk = PreparedChunk();
  channel_ = system_->AcquireChannel(*this);
  if (channel_ < 0) return;
  system_->ApplyMix(channel_, *this);
  if (Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0) < 0) {
    Log::Warning("AudioSource : Play : \"{}\": {}", gameObject().name(), Mix_GetError());
    system_->ReleaseChannel(channel_);
    channel_ = -1;
  }
}

void AudioSource::Stop() {
  if (channel_ < 0) return;
  if (system_ != nullptr) system_->ReleaseChannel(channel_);
  channel_ = -1;
}

bool AudioSource::isPlaying() const { return channel_ >= 0 && Mix_Playing(channel_) != 0; }

float AudioSource::playedLength() const {
  if (clip_ == nullptr) return 0;
  if (IsUnitPitch(pitch_)) return clip_->length();
  // The resampler's frame count, whether or not it has run yet.
  const std::size_t frames = clip_->frameCount();
  if (frames == 0) return 0;
  const auto pitchedFrames = static_cast<float>(std::floor(static_cast<double>(frames - 1) / pitch_) + 1);
  return pitchedFrames / static_cast<float>(audio_format::kSampleRate);
}

SpatialMix AudioSource::currentMix() const {
  ListenerPose pose;
  const AudioListener* listener = system_ != nullptr ? system_->listener() : nullptr;
  if (listener != nullptr) {
    pose.position = listener->transform().position();
    pose.right = listener->transform().right();
  }
  SpatialMix mix = ComputeSpatialMix(settings_, transform().position(), listener != nullptr ? &pose : nullptr);
  if (mute_) mix.gain = 0;
  return mix;
}

Mix_Chunk* AudioSource::PreparedChunk() {
  if (IsUnitPitch(pitch_)) return clip_->chunk();
  if (pitchedClip_ != clip_.get() || pitchedAt_ != pitch_) {
    ResampleStereo(clip_->samples(), pitch_, pitched_);
    if (pitchedChunk_) {
      PointChunkAt(*pitchedChunk_, pitched_);
    } else {
      pitchedChunk_ = ChunkOf(pitched_);  // the first pitched play only
    }
    pitchedClip_ = clip_.get();
    pitchedAt_ = pitch_;
  }
  return pitchedChunk_.get();
}

}  // namespace engine
