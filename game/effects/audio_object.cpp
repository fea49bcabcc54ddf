/*
 * Runs one audio source as a reusable sound player. Play starts the source, and for a non-looping
 * effect also a timer routine that waits out the clip's length and then calls Finish. Stop cancels
 * that timer and calls Finish itself. Awake has to run before the setters, which use the source
 * pointer without checking it.
 */
#include "game/effects/audio_object.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void AudioObject::Awake() {
  _audioSource = gameObject().GetComponent<engine::AudioSource>();
  if (!_audioSource) _audioSource = &gameObject().AddComponent<engine::AudioSource>();
  _audioSource->SetLoop(false);
}

void AudioObject::SetVolume(float volume) { _audioSource->SetVolume(volume); }
float AudioObject::GetVolume() const { return _audioSource->volume(); }
void AudioObject::SetPitch(float pitch) { _audioSource->SetPitch(pitch); }
float AudioObject::GetPitch() const { return _audioSource->pitch(); }
void AudioObject::SetLoop(bool loop) { _audioSource->SetLoop(loop); }
void AudioObject::SetSpatialBlend(float blend) { _audioSource->SetSpatialBlend(blend); }
void AudioObject::SetSpread(float spread) { _audioSource->SetSpread(spread); }
void AudioObject::SetMaxDistance(float distance) { _audioSource->SetMaxDistance(distance); }
void AudioObject::SetMute(bool mute) { _audioSource->SetMute(mute); }

void AudioObject::SetAudioClip(std::shared_ptr<const engine::AudioClip> value) {
  clip = value;
  _audioSource->SetClip(std::move(value));
}

bool AudioObject::isPlaying() const { return _audioSource->isPlaying(); }

void AudioObject::SetTarget(engine::Transform& target) {
  StopRoutine(*this, _followCoroutine);
  _followCoroutine = StartRoutine(*this, FollowCoroutine(&target.gameObject()));
}

// The first check that finds the target gone, hidden or the source silent ends the routine for
// good, so a later Play does not resume the following.
engine::Routine AudioObject::FollowCoroutine(engine::Ref<engine::GameObject> target) {
  for (;;) {
    engine::GameObject* followed = target.Get();
    if (!followed || !followed->activeInHierarchy() || !_audioSource->isPlaying()) co_return;
    transform().SetPosition(followed->transform().position());
    co_await engine::WaitFrame();
  }
}

void AudioObject::Play(bool isMusic) {
  _audioSource->Play();
  // Music and looping sounds get no timer, so they run until Stop.
  if (isMusic) return;
  StopRoutine(*this, _audioCoroutine);
  if (!_audioSource->loop()) PlayAudio();
}

void AudioObject::PlayAudio() { _audioCoroutine = StartRoutine(*this, AudioCoroutine()); }

engine::Routine AudioObject::AudioCoroutine() {
  co_await engine::WaitFrame();
  // Real time, whatever the game's time scale and the pitch.
  co_await engine::WaitSecondsRealtime(clip ? clip->length() : 0.0f);
  Finish();
}

void AudioObject::Stop() {
  StopRoutine(*this, _audioCoroutine);
  _audioSource->Stop();
  Finish();
}

void AudioObject::Finish() {
  _audioSource->SetLoop(false);
  if (!OnPlayFinished) return;
  // The callback is moved out and cleared before it runs, so it fires once per setting and may
  // itself install a new one or start the next sound.
  auto finished = std::move(OnPlayFinished);
  OnPlayFinished = nullptr;
  finished(*this);
}
