#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/routine/routines.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The tune under the whole game: loops the audio source beside it on the music bus from the moment
// the scene comes alive, so the settings' music switch and volume act on it.
class BackgroundMusic : public engine::Component {
 public:
  // Makes the tune. Asked once, a frame after the scene comes alive, so its synthesis never holds
  // up the first picture of a mission.
  std::function<std::shared_ptr<const engine::AudioClip>()> makeMusic;
  float volume = 0.3f;  // under the effects

  void OnEnable() override;

 private:
  engine::Routine StartMusic();

  engine::AudioSource* source = nullptr;
  std::shared_ptr<const engine::AudioClip> music;
};
