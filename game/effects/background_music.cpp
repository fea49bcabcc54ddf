#include "game/effects/background_music.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

void BackgroundMusic::OnEnable() {
  if (!source) source = gameObject().GetComponent<engine::AudioSource>();
  if (!source || !music) return;
  source->SetBus(engine::AudioBus::Music);
  source->SetLoop(true);
  source->SetVolume(volume);
  if (source->clip() != music) source->SetClip(music);
  if (!source->isPlaying()) source->Play();
}
