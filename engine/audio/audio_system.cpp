#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_format.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/game_time_device.h"
#include "engine/audio/mixer_chunk.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChunkFrames = 1024;
// Channels mix at half volume: the sum clips only past twice full scale, and the limiter makes up
// the half. The headroom keeps clear of that by more than the rounding of channel volumes.
constexpr int kChannelMixVolume = MIX_MAX_VOLUME / 2;
constexpr float kMakeUpGain = 2;
constexpr float kHeadroom = 1.9f;
constexpr float kHeadroomReleasePerSecond = 4;
constexpr float kLimiterCeiling = 0.95f;
constexpr float kLimiterReleaseSeconds = 0.08f;
constexpr const char* kGameTimeDriver = "game time";

// SDL_mixer is one per process: systems open at the same time (a test's second engine) share it,
// and its post-mix step belongs to the newest of them still open.
std::mutex mixerUsersMutex;
std::vector<AudioSystem*> mixerUsers;

// Clamps before scaling so the result fits a byte: 0.5 gives 64 on a scale of 128 and, rounded up,
// 128 on a scale of 255.
Uint8 ToByte(float unit, float scale) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * scale)); }

}  // namespace

AudioSystem::AudioSystem(AudioSettings settings) {
  listeners_.reserve(2);
  if (settings.useDummyDriver || settings.mixByGameTime) {
    OpenMixer(settings);
    AwaitMixer();
  } else {
    openSettings_ = settings;
    opener_ = SDL_CreateThread(
        [](void* system) {
          auto* self = static_cast<AudioSystem*>(system);
          self->OpenMixer(self->openSettings_);
          return 0;
        },
        "audio open", this);
    if (opener_ == nullptr) OpenMixer(settings);  // no thread to be had: open it here
  }
}

// The mixer goes first: its thread no longer reads the voices or the carrier.
AudioSystem::~AudioSystem() {
  AwaitMixer();
  StopCapture();
  Close();
}

void AudioSystem::OpenMixer(AudioSettings settings) {
  if (settings.mixByGameTime) {
    game_time_device::Arm(true);
    if (Open(true)) {
      driver_ = kGameTimeDriver;
      gameTimeChunk_.assign(kChunkFrames * audio_format::kChannels * sizeof(std::int16_t), 0);
    }
    game_time_device::Arm(false);
  } else if (!settings.useDummyDriver && !Open(false)) {
    openMessages_.push_back(
        {true, "AudioSystem : no sound device could be opened; playing silently on the dummy driver"});
  }
  if (!open_ && !Open(true)) {
    openMessages_.push_back({true, "AudioSystem : even the dummy audio driver failed; sounds will not play"});
    opened_ = true;
    return;
  }
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::max(1, settings.channels))));
  Mix_MasterVolume(kChannelMixVolume);
  {
    const std::lock_guard lock(mixerUsersMutex);
    mixerUsers.push_back(this);
    Mix_SetPostMix(&AudioSystem::MasterBus, this);
  }
  voices_ = std::make_unique<ResamplingVoice[]>(channels_.size());
  pitched_.assign(channels_.size(), false);
  silence_.assign(kChunkFrames * audio_format::kChannels, 0);
  carrier_ = ChunkOf(silence_);
  openMessages_.push_back({false, fmt::format("AudioSystem : mixer open on the \"{}\" driver with {} channels", driver_,
                                              channels_.size())});
  opened_ = true;
}

// Joins the opening thread once; later calls find opener_ null and the messages already logged. It
// changes both without a lock, so it belongs on the game thread and must not be called from a
// mixer callback.
void AudioSystem::AwaitMixer() const {
  if (opener_ != nullptr) {
    SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
  }
  for (const OpenMessage& message : openMessages_) {
    if (message.warning) {
      Log::Warning("{}", message.text);
    } else {
      Log::Info("{}", message.text);
    }
  }
  openMessages_.clear();
}

bool AudioSystem::isOpen() const {
  AwaitMixer();
  return open_;
}

const std::string& AudioSystem::driver() const {
  AwaitMixer();
  return driver_;
}

int AudioSystem::channelCount() const {
  AwaitMixer();
  return static_cast<int>(channels_.size());
}

bool AudioSystem::Open(bool dummy) {
  if (dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (dummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!started) {
    openMessages_.push_back({true, fmt::format("AudioSystem : SDL audio: {}", SDL_GetError())});
    return false;
  }
  subsystemStarted_ = true;
  // No format changes allowed: SDL converts for the device, clips stay in audio_format.h's format.
  if (Mix_OpenAudioDevice(audio_format::kSampleRate, AUDIO_S16SYS, audio_format::kChannels, kChunkFrames, nullptr, 0) !=
      0) {
    openMessages_.push_back({true, fmt::format("AudioSystem : mixer: {}", Mix_GetError())});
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
    {
      // The mixer stays open while another system uses it: its post-mix step must not keep this one.
      const std::lock_guard lock(mixerUsersMutex);
      std::erase(mixerUsers, this);
      if (mixerUsers.empty()) {
        Mix_SetPostMix(nullptr, nullptr);
      } else {
        Mix_SetPostMix(&AudioSystem::MasterBus, mixerUsers.back());
      }
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    open_ = false;
  }
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystemStarted_ = false;
}

int AudioSystem::playingCount() const {
  AwaitMixer();
  return static_cast<int>(std::count_if(channels_.begin(), channels_.end(),
                                        [](const Channel& channel) { return channel.source != nullptr; }));
}

int AudioSystem::oneShotCount(const AudioSource& source) const {
  AwaitMixer();
  return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [&](const Channel& channel) {
    return channel.source == &source && channel.oneShot;
  }));
}

void AudioSystem::SetMasterVolume(float volume) { master_.volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::SetBusVolume(AudioBus bus, float volume) { Bus(bus).volume = std::clamp(volume, 0.0f, 1.0f); }

float AudioSystem::BusGain(AudioBus bus) const {
  const BusState& state = Bus(bus);
  if (master_.mute || state.mute) return 0;
  return master_.volume * state.volume;
}

// A channel whose sound ended since the last frame is free once the system notices.
void AudioSystem::Free(std::size_t channel) {
  Channel& entry = channels_[channel];
  // A source's channel_ stands for its own clip only; reporting a one-shot's end would make it
  // forget a channel that is still playing.
  if (!entry.oneShot && entry.source != nullptr) entry.source->ChannelFinished();
  // This also drops a one-shot's hold on its clip, so callers halt the channel first.
  entry = Channel{};
}

void AudioSystem::OnFrameStart(float unscaledDeltaTime) {
  frameSeconds_ = unscaledDeltaTime;
  if (!gameTimeChunk_.empty()) gameSeconds_ += unscaledDeltaTime;
}

void AudioSystem::OnRender() {
  if (!opened_) return;  // nothing can have played yet
  AwaitMixer();
  UpdateHeadroom();
  bool anyFree = false;
  for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
    if (channels_[channel].source == nullptr) {
      anyFree = true;
      continue;
    }
    if (!isChannelPlaying(static_cast<int>(channel))) {
      Mix_HaltChannel(static_cast<int>(channel));  // a pitched voice's carrier plays on
      Free(channel);
      anyFree = true;
      continue;
    }
    ApplyMix(static_cast<int>(channel), *channels_[channel].source);
  }
  // One warning per stretch of a full pool, however many sounds it drops meanwhile.
  if (anyFree) warnedPoolFull_ = false;
  MixGameTime();
}

float AudioSystem::WorstCaseLevel() const {
  float level = 0;
  for (const Channel& channel : channels_) {
    if (channel.source == nullptr) continue;
    const AudioClip* clip = channel.oneShot ? channel.clip.get() : channel.source->clip().get();
    if (clip == nullptr) continue;
    const SpatialMix mix = channel.source->currentMix();
    level +=
        clip->peak() * mix.gain * channel.volumeScale * BusGain(channel.source->bus()) * std::max(mix.left, mix.right);
  }
  return level;
}

void AudioSystem::UpdateHeadroom() {
  const float level = WorstCaseLevel();
  const float target = level > kHeadroom ? kHeadroom / level : 1.0f;
  headroomGain_ =
      target < headroomGain_ ? target : std::min(target, headroomGain_ + frameSeconds_ * kHeadroomReleasePerSecond);
}

void AudioSystem::Limit(std::span<std::int16_t> samples) {
  static const float release = 1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * audio_format::kSampleRate));
  constexpr float kCeiling = kLimiterCeiling * 32767.0f;
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    const float left = static_cast<float>(samples[i]) * kMakeUpGain;
    const float right = static_cast<float>(samples[i + 1]) * kMakeUpGain;
    const float peak = std::max(std::abs(left), std::abs(right));
    const float wanted = peak > kCeiling ? kCeiling / peak : 1.0f;
    limiterGain_ = wanted < limiterGain_ ? wanted : limiterGain_ + (wanted - limiterGain_) * release;
    samples[i] = static_cast<std::int16_t>(std::lround(left * limiterGain_));
    samples[i + 1] = static_cast<std::int16_t>(std::lround(right * limiterGain_));
  }
}

void AudioSystem::MixGameTime() {
  if (gameTimeChunk_.empty() || !game_time_device::isOpen()) return;
  constexpr std::size_t kFrameBytes = audio_format::kChannels * sizeof(std::int16_t);
  const auto due = static_cast<std::int64_t>(std::llround(gameSeconds_ * audio_format::kSampleRate));
  while (mixedFrames_ < due) {
    const auto frames = static_cast<std::size_t>(std::min<std::int64_t>(kChunkFrames, due - mixedFrames_));
    game_time_device::Mix(std::span(gameTimeChunk_).first(frames * kFrameBytes));
    mixedFrames_ += static_cast<std::int64_t>(frames);
  }
}

bool AudioSystem::StartCapture(const std::filesystem::path& file) {
  AwaitMixer();
  if (!open_) {
    Log::Error("AudioSystem : no mixer is open, so nothing is captured to {}", file.string());
    return false;
  }
  StopCapture();
  auto writer = std::make_unique<WavWriter>();
  if (!writer->Open(file, audio_format::kSampleRate, audio_format::kChannels)) return false;
  // Setting the last step waits for the mixer's thread to leave it: the capture changes between two mixes.
  Mix_SetPostMix(nullptr, nullptr);
  capture_ = std::move(writer);
  Mix_SetPostMix(&AudioSystem::MasterBus, this);
  Log::Info("AudioSystem : capturing the master bus to {} ({} Hz, 16-bit stereo, {} driver)", file.string(),
            audio_format::kSampleRate, driver_);
  return true;
}

void AudioSystem::StopCapture() {
  if (!capture_) return;
  Mix_SetPostMix(nullptr, nullptr);
  const std::unique_ptr<WavWriter> capture = std::move(capture_);
  Mix_SetPostMix(&AudioSystem::MasterBus, this);
  Log::Info("AudioSystem : captured {:.2f} s of sound",
            static_cast<double>(capture->frameCount()) / audio_format::kSampleRate);
}

void AudioSystem::MasterBus(void* system, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<AudioSystem*>(system);
  const std::span samples(reinterpret_cast<std::int16_t*>(stream),
                          static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  self->Limit(samples);
  if (self->capture_) self->capture_->Write(samples);
}

// Keeps the order of enabling: the front listener is used until it is removed, then the next takes
// over. Adding one twice has no effect.
void AudioSystem::AddListener(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) { std::erase(listeners_, &listener); }

// Frees finished channels as it searches, so a sound that ended since the last frame does not keep
// a new one out. The channel returned is not reserved until the caller fills in its entry.
int AudioSystem::FreeChannel() {
  AwaitMixer();
  if (!open_) return -1;
  for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
    if (channels_[channel].source != nullptr && !isChannelPlaying(static_cast<int>(channel))) {
      Mix_HaltChannel(static_cast<int>(channel));
      Free(channel);
    }
    if (channels_[channel].source == nullptr) return static_cast<int>(channel);
  }
  if (!warnedPoolFull_) {
    Log::Warning("AudioSystem : all {} channels are playing; further sounds are dropped until one ends",
                 channels_.size());
    warnedPoolFull_ = true;
  }
  return -1;
}

int AudioSystem::AcquireChannel(AudioSource& source) {
  const int channel = FreeChannel();
  if (channel >= 0) channels_[static_cast<std::size_t>(channel)] = Channel{&source, false, 1, nullptr};
  return channel;
}

int AudioSystem::AcquireOneShotChannel(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  const int channel = FreeChannel();
  if (channel >= 0) {
    // A negative scale counts as 0. One above 1 is kept, and ApplyMix limits the product: volume
    // 0.5 at scale 3 plays at full volume.
    channels_[static_cast<std::size_t>(channel)] = Channel{&source, true, std::max(0.0f, volumeScale), std::move(clip)};
  }
  return channel;
}

// Unlike Free, this does not tell the source, which resets its own channel_. Halting comes before
// clearing, since clearing may free a one-shot's clip that the mixer is still reading.
void AudioSystem::ReleaseChannel(int channel) {
  AwaitMixer();
  if (channel < 0 || channel >= channelCount()) return;
  Mix_HaltChannel(channel);
  channels_[static_cast<std::size_t>(channel)] = Channel{};
}

// The silent carrier of a pitched channel loops without end, so Mix_Playing alone would not show
// that the clip is over; the voice's flag does.
bool AudioSystem::isChannelPlaying(int channel) const {
  AwaitMixer();
  if (channel < 0 || channel >= channelCount() || Mix_Playing(channel) == 0) return false;
  return !pitched_[static_cast<std::size_t>(channel)] || !voices_[static_cast<std::size_t>(channel)].finished();
}

// Called by the mixer while it mixes the channel. A stream of 4096 bytes is 2048 samples, or 1024
// stereo frames.
void AudioSystem::ReadPitchedVoice(int, void* stream, int bytes, void* voice) {
  const auto samples = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
  static_cast<ResamplingVoice*>(voice)->Read({static_cast<std::int16_t*>(stream), samples});
}

// The channel must come from one of the acquire calls, as the index is not checked here. On
// failure the channel is halted but stays assigned; the caller releases it.
bool AudioSystem::PlayOnChannel(int channel, const AudioClip& clip, float pitch, bool loop) {
  AwaitMixer();
  const auto index = static_cast<std::size_t>(channel);
  pitched_[index] = std::abs(pitch - 1.0f) >= 1e-3f;
  bool started;
  if (pitched_[index]) {
    // The channel plays silence forever; its voice, the first effect on it, writes the clip over
    // that silence at the pitch, and the panning the mix adds afterwards comes after it.
    voices_[index].Start(clip.samples(), pitch, loop);
    started = Mix_PlayChannel(channel, carrier_.get(), -1) >= 0;
    if (started) {
      // Panning is an effect too, and the caller has already applied the mix. Removing it lets the
      // voice register first; otherwise the voice would overwrite the panned samples.
      Mix_UnregisterAllEffects(channel);
      // Reports failure as 0, whereas Mix_PlayChannel returns -1.
      started = Mix_RegisterEffect(channel, &AudioSystem::ReadPitchedVoice, nullptr, &voices_[index]) != 0;
    }
  } else {
    started = Mix_PlayChannel(channel, clip.chunk(), loop ? -1 : 0) >= 0;
  }
  if (!started) {
    Log::Warning("AudioSystem : \"{}\" does not play: {}", clip.name(), Mix_GetError());
    // When only the effect failed to register, the carrier is already playing and has to be
    // stopped.
    Mix_HaltChannel(channel);
  } else if (pitched_[index] && channels_[index].source != nullptr) {
    ApplyMix(channel, *channels_[index].source);  // its panning follows the voice
  }
  return started;
}

void AudioSystem::ReleaseOneShotsOf(const AudioSource& source) {
  AwaitMixer();
  for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
    if (channels_[channel].source == &source && channels_[channel].oneShot) ReleaseChannel(static_cast<int>(channel));
  }
}

void AudioSystem::ApplyMix(int channel, const AudioSource& source) {
  AwaitMixer();
  if (source.spatialBlend() > 0 && listener() == nullptr && !warnedNoListener_) {
    Log::Warning("AudioSystem : placed sounds play but the scene has no AudioListener");
    warnedNoListener_ = true;
  }
  const SpatialMix mix = source.currentMix();
  const float scale = channels_[static_cast<std::size_t>(channel)].volumeScale;
  Mix_Volume(channel, ToByte(mix.gain * scale * BusGain(source.bus()) * headroomGain_, MIX_MAX_VOLUME));
  Mix_SetPanning(channel, ToByte(mix.left, 255), ToByte(mix.right, 255));
}

}  // namespace engine
