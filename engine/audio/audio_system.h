#pragma once

#include <string>
#include <vector>

#include "engine/audio/spatial_mix.h"
#include "engine/core/frame_system.h"

namespace engine {

class AudioListener;
class AudioSource;

struct AudioSettings {
  // Headless runs and tests: SDL's "dummy" driver, which plays in real time to nowhere.
  bool useDummyDriver = false;
  int channels = 32;  // sounds that can play at once
};

// Opens the mixer (falling back to the dummy driver when no device can be opened), hands out the
// fixed pool of mixer channels to the sources that play, and after every LateUpdate sets each
// playing channel's volume and panning from its source and the listener.
class AudioSystem : public FrameSystem {
 public:
  explicit AudioSystem(AudioSettings settings = {});
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem() override;

  // False only when even the dummy driver failed; sources then stay silent and never play.
  bool isOpen() const { return open_; }
  const std::string& driver() const { return driver_; }
  int channelCount() const { return static_cast<int>(owners_.size()); }
  int playingCount() const;

  void OnRender() override;

  // The first enabled listener, or none.
  AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);

  // For AudioSource: a free channel (or -1 when all are busy), given back when the source stops
  // or the system sees the channel has finished.
  int AcquireChannel(AudioSource& source);
  void ReleaseChannel(int channel);
  // Sets the channel's volume and panning from its source.
  void ApplyMix(int channel, const AudioSource& source);

 private:
  bool Open(bool dummy);
  void Close();

  bool open_ = false;
  bool subsystemStarted_ = false;
  bool warnedPoolFull_ = false;
  bool warnedNoListener_ = false;
  std::string driver_;
  std::vector<AudioSource*> owners_;  // per mixer channel
  std::vector<AudioListener*> listeners_;
};

}  // namespace engine
