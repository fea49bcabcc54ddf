#include "game/ui/sound_settings.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "game/data/game_data.h"

namespace {

// A volume read from a hand-edited or damaged record stays within what the mixer takes.
float Volume(float saved) { return std::isfinite(saved) ? std::fmin(std::fmax(saved, 0.0f), 1.0f) : 1.0f; }

}  // namespace

void ApplySoundSettings(engine::Engine& engine) {
  const GameData* data = GameData::Instance();
  engine::AudioSystem* audio = engine.GetSystem<engine::AudioSystem>();
  if (!data || !audio) return;
  audio->SetBusMute(engine::AudioBus::Effects, !data->Sound());
  audio->SetBusVolume(engine::AudioBus::Effects, Volume(data->SoundVolume()));
  audio->SetBusMute(engine::AudioBus::Music, !data->Music());
  audio->SetBusVolume(engine::AudioBus::Music, Volume(data->MusicVolume()));
}
