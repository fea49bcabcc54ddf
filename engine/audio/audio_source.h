#pragma once

#include <glm/glm.hpp>

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/spatial_mix.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;

// Plays a clip on one channel of the AudioSystem, and one-shots beside it. Volume, mute, the bus
// and the spatial settings follow the source every frame while it plays; pitch and loop take
// effect at the next Play. Pitch changes both the tone and the length (2 = an octave up, half as
// long); the mixer reads the clip at that pitch as it plays, so a pitched start costs no more than
// any other. Disabling or destroying the source stops it and its one-shots.
class AudioSource : public Component {
 public:
  static constexpr float kMinPitch = 0.1f;
  static constexpr float kMaxPitch = 3.0f;

  AudioSource();
  ~AudioSource() override;

  void SetClip(std::shared_ptr<const AudioClip> clip);  // stops a playing sound
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void SetVolume(float volume);  // 0..1
  float volume() const { return settings_.volume; }
  void SetPitch(float pitch);  // kMinPitch..kMaxPitch
  float pitch() const { return pitch_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool mute() const { return mute_; }
  void SetSpatialBlend(float blend);  // 0 = 2D, 1 = 3D
  float spatialBlend() const { return settings_.spatialBlend; }
  void SetSpread(float degrees);  // 0..360
  float spread() const { return settings_.spread; }
  void SetMaxDistance(float distance);
  float maxDistance() const { return settings_.maxDistance; }

  AudioBus bus() const { return bus_; }
  void SetBus(AudioBus bus) { bus_ = bus; }

  // Starts the clip from its beginning (restarting it when already playing).
  void Play();
  void Stop();
  // Plays a clip once on a channel of its own, over whatever the source already plays (several
  // overlap), at pitch 1 and the source's volume times volumeScale; Stop leaves one-shots alone.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  int playingOneShots() const;
  bool isPlaying() const;
  // The mixer channel it plays on, -1 while it has none.
  int channel() const { return channel_; }
  // Seconds one pass of the clip lasts at the current pitch.
  float playedLength() const;
  // Gains the mixer applies now (after the last frame, or the last Play).
  SpatialMix currentMix() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  void ChannelFinished() { channel_ = -1; }

  std::shared_ptr<const AudioClip> clip_;
  SpatialSettings settings_;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  AudioBus bus_ = AudioBus::Effects;
  int channel_ = -1;
  AudioSystem* system_ = nullptr;
};

}  // namespace engine
