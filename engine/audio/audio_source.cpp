/*
 * Holds a sound's settings and drives at most one channel for its own clip; its one-shots are
 * tracked by the AudioSystem alone. Both kinds of start run in the same order: acquire a channel,
 * apply the mix, play, and give the channel back if the mixer refuses. The system pointer is held
 * from OnEnable to OnDisable, and without it nothing plays.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_format.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// AudioSystem::PlayOnChannel uses the same tolerance to choose between the plain clip and the
// resampling voice, so the two must change together or playedLength goes wrong.
bool IsUnitPitch(float pitch) { return std::abs(pitch - 1.0f) < 1e-3f; }

}  // namespace

AudioSource::AudioSource() = default;

// Channel entries hold raw pointers to their source, so they are released before it goes. After
// OnDisable both steps find nothing to do.
AudioSource::~AudioSource() {
  Stop();
  if (system_ != nullptr) system_->ReleaseOneShotsOf(*this);
}

// Stops first because the mixer reads the samples in place, and dropping the last reference to the
// old clip would free them while it reads.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { settings_.volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) {
  // std::clamp lets NaN through, so non-finite values are caught before it.
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
}

void AudioSource::SetSpatialBlend(float blend) { settings_.spatialBlend = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::SetSpread(float degrees) { settings_.spread = std::clamp(degrees, 0.0f, 360.0f); }

void AudioSource::SetMaxDistance(float distance) { settings_.maxDistance = std::max(distance, 0.01f); }

void AudioSource::OnEnable() { system_ = scene().engine().GetSystem<AudioSystem>(); }

void AudioSource::OnDisable() {
  Stop();
  if (system_ != nullptr) system_->ReleaseOneShotsOf(*this);
  // Cleared last, since both releases above go through it.
  system_ = nullptr;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (system_ == nullptr || !system_->isOpen()) return;
  if (clip == nullptr) {
    Log::Warning("AudioSource : PlayOneShot : \"{}\" was given no clip", gameObject().name());
    return;
  }
  // Taken before the move empties the pointer. The clip stays alive through the channel's entry,
  // and without a channel the reference is not used again.
  const AudioClip& played = *clip;
  const int channel = system_->AcquireOneShotChannel(*this, std::move(clip), volumeScale);
  if (channel < 0) return;
  // Comes after acquiring, because ApplyMix reads the channel's volumeScale, and before playing,
  // so the sound does not start at the channel's previous volume.
  system_->ApplyMix(channel, *this);
  if (!system_->PlayOnChannel(channel, played, 1, false)) system_->ReleaseChannel(channel);
}

int AudioSource::playingOneShots() const { return system_ != nullptr ? system_->oneShotCount(*this) : 0; }

void AudioSource::Play() {
  if (system_ == nullptr || !system_->isOpen()) return;
  if (clip_ == nullptr) {
    Log::Warning("AudioSource : Play : \"{}\" has no clip", gameObject().name());
    return;
  }
  // Halting first also means the mixer no longer reads the voice about to be restarted.
  Stop();
  channel_ = system_->AcquireChannel(*this);
  if (channel_ < 0) return;
  system_->ApplyMix(channel_, *this);
  if (!system_->PlayOnChannel(channel_, *clip_, pitch_, loop_)) {
    system_->ReleaseChannel(channel_);
    channel_ = -1;
  }
}

void AudioSource::Stop() {
  if (channel_ < 0) return;
  if (system_ != nullptr) system_->ReleaseChannel(channel_);
  channel_ = -1;
}

bool AudioSource::isPlaying() const { return system_ != nullptr && system_->isChannelPlaying(channel_); }

float AudioSource::playedLength() const {
  if (clip_ == nullptr) return 0;
  if (IsUnitPitch(pitch_)) return clip_->length();
  // The resampler's frame count, whether or not it has run yet.
  const std::size_t frames = clip_->frameCount();
  // The unsigned frames - 1 below would wrap around for an empty clip.
  if (frames == 0) return 0;
  // 100 frames at pitch 2 are read at positions 0, 2, ... 98, which is floor(99 / 2) + 1 = 50
  // frames.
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
  // Muting only zeroes the gain; the channel plays on, so unmuting picks the sound up further
  // along.
  if (mute_) mix.gain = 0;
  return mix;
}

}  // namespace engine
