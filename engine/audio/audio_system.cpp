#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_format.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChunkFrames = 1024;

Uint8 ToByte(float unit, float scale) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * scale)); }

}  // namespace

AudioSystem::AudioSystem(AudioSettings settings) {
  if (!settings.useDummyDriver && !Open(false)) {
    Log::Warning("AudioSystem : no sound device could be opened; playing silently on the dummy driver");
  }
  if (!open_ && !Open(true)) {
    Log::Error("AudioSystem : even the dummy audio driver failed; sounds will not play");
    return;
  }
  owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(std::max(1, settings.channels))), nullptr);
  listeners_.reserve(2);
  Log::Info("AudioSystem : mixer open on the \"{}\" driver with {} channels", driver_, owners_.size());
}

AudioSystem::~AudioSystem() { Close(); }

bool AudioSystem::Open(bool dummy) {
  if (dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (dummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!started) {
    Log::Warning("AudioSystem : SDL audio: {}", SDL_GetError());
    return false;
  }
  subsystemStarted_ = true;
  // No format changes allowed: SDL converts for the device, clips stay in audio_format.h's format.
  if (Mix_OpenAudioDevice(audio_format::kSampleRate, AUDIO_S16SYS, audio_format::kChannels, kChunkFrames, nullptr, 0) != 0) {
    Log::Warning("AudioSystem : mixer: {}", Mix_GetError());
    Close();
    return false;
  }
  open_ = true;
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name != nullptr ? name : "";
  return true;
}

void AudioSystem::Close() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    open_ = false;
  }
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystemStarted_ = false;
}

int AudioSystem::playingCount() const {
  return static_cast<int>(std::count_if(owners_.begin(), owners_.end(), [](AudioSource* owner) { return owner != nullptr; }));
}

void AudioSystem::OnRender() {
  for (std::size_t channel = 0; channel < owners_.size(); ++channel) {
    AudioSource* owner = owners_[channel];
    if (owner == nullptr) continue;
    if (Mix_Playing(static_cast<int>(channel)) == 0) {
      owner->ChannelFinished();
      owners_[channel] = nullptr;
      continue;
    }
    ApplyMix(static_cast<int>(channel), *owner);
  }
}

void AudioSystem::AddListener(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) { std::erase(listeners_, &listener); }

int AudioSystem::AcquireChannel(AudioSource& source) {
  if (!open_) return -1;
  for (std::size_t channel = 0; channel < owners_.size(); ++channel) {
    // A channel whose sound ended since the last frame is free once the system notices.
    if (owners_[channel] != nullptr && Mix_Playing(static_cast<int>(channel)) == 0) {
      owners_[channel]->ChannelFinished();
      owners_[channel] = nullptr;
    }
    if (owners_[channel] == nullptr) {
      owners_[channel] = &source;
      warnedPoolFull_ = false;
      return static_cast<int>(channel);
    }
  }
  if (!warnedPoolFull_) {
    Log::Warning("AudioSystem : all {} channels are playing; further sounds are dropped until one ends", owners_.size());
    warnedPoolFull_ = true;
  }
  return -1;
}

void AudioSystem::ReleaseChannel(int channel) {
  if (channel < 0 || channel >= channelCount()) return;
  Mix_HaltChannel(channel);
  owners_[static_cast<std::size_t>(channel)] = nullptr;
}

void AudioSystem::ApplyMix(int channel, const AudioSource& source) {
  if (source.spatialBlend() > 0 && listener() == nullptr && !warnedNoListener_) {
    Log::Warning("AudioSystem : placed sounds play but the scene has no AudioListener");
    warnedNoListener_ = true;
  }
  const SpatialMix mix = source.currentMix();
  Mix_Volume(channel, ToByte(mix.gain, MIX_MAX_VOLUME));
  Mix_SetPanning(channel, ToByte(mix.left, 255), ToByte(mix.right, 255));
}

}  // namespace engine
