/*
 * Registers the listener with the engine's AudioSystem while it is enabled, and removes it and
 * drops the cached pointer when it is disabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

void AudioListener::OnEnable() {
  system_ = scene().engine().GetSystem<AudioSystem>();
  if (system_ != nullptr) system_->AddListener(*this);
}

void AudioListener::OnDisable() {
  if (system_ != nullptr) system_->RemoveListener(*this);
  system_ = nullptr;
}

}  // namespace engine
