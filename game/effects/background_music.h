#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The tune under the whole game: loops the audio source beside it on the music bus from the moment
// the scene comes alive, so the settings' music switch and volume act on it.
class BackgroundMusic : public engine::Component {
 public:
  std::shared_ptr<const engine::AudioClip> music;
  float volume = 0.3f;  // under the effects

  void OnEnable() override;

 private:
  engine::AudioSource* source = nullptr;
};
