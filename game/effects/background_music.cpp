/*
 * Starts the looping tune one frame after each enable, fetching the source and making the clip
 * only while they are missing, so enabling again neither rebuilds the clip nor restarts a playing
 * source.
 */
#include "game/effects/background_music.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/routine/wait.h"

void BackgroundMusic::OnEnable() { StartRoutine(*this, StartMusic()); }

engine::Routine BackgroundMusic::StartMusic() {
  co_await engine::WaitFrame();
  if (!source) source = gameObject().GetComponent<engine::AudioSource>();
  if (!music && makeMusic) music = makeMusic();
  if (!source || !music) co_return;
  source->SetBus(engine::AudioBus::Music);
  source->SetLoop(true);
  source->SetVolume(volume);
  if (source->clip() != music) source->SetClip(music);
  if (!source->isPlaying()) source->Play();
}
