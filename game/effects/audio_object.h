#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routines.h"
#include "game/effects/sfx_type.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

// One reusable sound player of the sound pool, on an object with an audio source.
class AudioObject : public engine::Component {
 public:
  std::function<void(AudioObject&)> OnPlayFinished;
  SFXType sfxType = SFXType::Spawn_1;

  void Awake() override;

  void SetVolume(float volume);
  float GetVolume() const;
  void SetPitch(float pitch);
  float GetPitch() const;
  void SetLoop(bool loop);
  void SetSpatialBlend(float blend);
  void SetSpread(float spread);
  void SetMaxDistance(float distance);
  void SetMute(bool mute);
  void SetAudioMixerGroup(int group) { mixerGroup = group; }
  void SetAudioClip(std::shared_ptr<const engine::AudioClip> clip);
  // Follows `target` while the sound plays and the target is alive and shown.
  void SetTarget(engine::Transform& target);
  void Play(bool isMusic);
  void PlayAudio();
  void Stop();
  bool isPlaying() const;

 private:
  engine::AudioSource* _audioSource = nullptr;
  std::shared_ptr<const engine::AudioClip> clip;
  int mixerGroup = 0;
  engine::RoutineHandle _followCoroutine;
  engine::RoutineHandle _audioCoroutine;

  engine::Routine FollowCoroutine(engine::Ref<engine::GameObject> target);
  engine::Routine AudioCoroutine();
  void Finish();
};
