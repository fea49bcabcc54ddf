#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/resample.h"
#include "engine/audio/spatial_mix.h"
#include "engine/audio/wav_file.h"
#include "engine/core/frame_system.h"

struct Mix_Chunk;
struct SDL_Thread;

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

// Every source plays on one bus; both buses go through the master bus. The settings screen drives
// their volumes and mutes.
enum class AudioBus { Music, Effects };

struct AudioSettings {
  // Headless runs and tests: SDL's "dummy" driver, which plays in real time to nowhere. It opens at
  // once; a sound device opens on a thread of its own (that can take a tenth of a second), and the
  // first call that needs the mixer waits for it.
  bool useDummyDriver = false;
  int channels = 32;  // sounds that can play at once
  // No device at all: the mixer runs as frames pass, their game time's worth of sound each frame
  // (headless runs that capture their sound). Takes the place of the dummy driver.
  bool mixByGameTime = false;
};

// Opens the mixer (falling back to the dummy driver when no device can be opened), hands out the
// fixed pool of mixer channels to the sources that play (a source's clip and its overlapping
// one-shots), and after every LateUpdate sets each playing channel's volume and panning from its
// source, its bus and the master bus, and the listener. The master bus never clips: the channels
// are mixed at half volume and a limiter brings the sum back up, turning it down at once where it
// would pass 95 % of full scale and back up over 80 ms. Should the sounds playing ever be able to
// add up past even that headroom, every channel is turned down alike until they cannot.
class AudioSystem : public FrameSystem {
 public:
  explicit AudioSystem(AudioSettings settings = {});
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem() override;

  // False only when even the dummy driver failed; sources then stay silent and never play.
  bool isOpen() const;
  const std::string& driver() const;
  int channelCount() const;
  int playingCount() const;

  void OnFrameStart(float unscaledDeltaTime) override;
  void OnRender() override;

  // Writes what the master bus plays from now on to a 16-bit PCM WAV file at the mixer's rate,
  // until StopCapture or the system goes. False (logged) when the file cannot be made.
  bool StartCapture(const std::filesystem::path& file);
  void StopCapture();
  // The gain every channel is turned down by to keep within the headroom, 1 while nothing needs it.
  float headroomGain() const { return headroomGain_; }

  // Volumes 0..1; a muted bus keeps its volume for when it is unmuted.
  float masterVolume() const { return master_.volume; }
  void SetMasterVolume(float volume);
  bool masterMute() const { return master_.mute; }
  void SetMasterMute(bool mute) { master_.mute = mute; }
  float busVolume(AudioBus bus) const { return Bus(bus).volume; }
  void SetBusVolume(AudioBus bus, float volume);
  bool busMute(AudioBus bus) const { return Bus(bus).mute; }
  void SetBusMute(AudioBus bus, bool mute) { Bus(bus).mute = mute; }
  // What a sound on the bus is multiplied by: bus volume times master volume, 0 when either is muted.
  float BusGain(AudioBus bus) const;

  // The first enabled listener, or none.
  AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);

  // For AudioSource: a free channel (or -1 when all are busy), given back when the source stops
  // or the system sees the channel has finished. A one-shot channel keeps its clip alive while it
  // plays and scales the source's volume.
  int AcquireChannel(AudioSource& source);
  int AcquireOneShotChannel(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale);
  void ReleaseChannel(int channel);
  // Plays the clip on an acquired channel: as it is at pitch 1, else read at that pitch by the
  // channel's resampling voice (nothing is resampled up front). False, logged, when the mixer refuses.
  bool PlayOnChannel(int channel, const AudioClip& clip, float pitch, bool loop);
  // Whether the channel still sounds: the mixer plays it and its voice has not run out.
  bool isChannelPlaying(int channel) const;
  void ReleaseOneShotsOf(const AudioSource& source);
  int oneShotCount(const AudioSource& source) const;
  // Sets the channel's volume and panning from its source.
  void ApplyMix(int channel, const AudioSource& source);

 private:
  struct BusState {
    float volume = 1;
    bool mute = false;
  };
  struct Channel {
    AudioSource* source = nullptr;
    bool oneShot = false;
    float volumeScale = 1;
    std::shared_ptr<const AudioClip> clip;  // one-shots only
  };

  struct OpenMessage {
    bool warning;  // else information
    std::string text;
  };

  static void ReadPitchedVoice(int channel, void* stream, int bytes, void* voice);
  // The mixer's last step, on its thread: the limiter, then the capture.
  static void MasterBus(void* system, std::uint8_t* stream, int bytes);
  void Limit(std::span<std::int16_t> samples);
  // How loud everything playing could add up to, before the limiter.
  float WorstCaseLevel() const;
  void UpdateHeadroom();
  // Mixes the game time that has passed since the last call (the game-time device).
  void MixGameTime();
  void OpenMixer(AudioSettings settings);
  // Waits for the mixer to be open (or to have failed), then logs what opening it said.
  void AwaitMixer() const;
  bool Open(bool dummy);
  void Close();
  int FreeChannel();
  void Free(std::size_t channel);
  BusState& Bus(AudioBus bus) { return buses_[static_cast<std::size_t>(bus)]; }
  const BusState& Bus(AudioBus bus) const { return buses_[static_cast<std::size_t>(bus)]; }

  mutable SDL_Thread* opener_ = nullptr;  // an SDL thread: SDL frees what it keeps per thread
  AudioSettings openSettings_;
  std::atomic<bool> opened_{false};
  mutable std::vector<OpenMessage> openMessages_;  // logged on the main thread
  bool open_ = false;
  bool subsystemStarted_ = false;
  bool warnedPoolFull_ = false;
  bool warnedNoListener_ = false;
  std::string driver_;
  std::vector<Channel> channels_;              // per mixer channel
  std::unique_ptr<ResamplingVoice[]> voices_;  // per mixer channel, read while it plays pitched
  std::vector<bool> pitched_;                  // per mixer channel: plays through its voice
  std::vector<std::int16_t> silence_;          // what a pitched channel's mixer chunk holds
  std::unique_ptr<Mix_Chunk> carrier_;
  BusState master_;
  std::array<BusState, 2> buses_{};
  std::vector<AudioListener*> listeners_;
  float headroomGain_ = 1;
  float limiterGain_ = 1;  // the mixer thread's
  float frameSeconds_ = 0;
  double gameSeconds_ = 0;
  std::int64_t mixedFrames_ = 0;
  std::vector<std::uint8_t> gameTimeChunk_;
  std::unique_ptr<WavWriter> capture_;
};

}  // namespace engine
