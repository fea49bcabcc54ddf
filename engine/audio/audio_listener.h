#pragma once

#include "engine/core/component.h"

namespace engine {

class AudioSystem;

// The ears of the scene: placed sounds are attenuated and panned relative to this object's
// position and right axis. With several, the first enabled one listens.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioSystem* system_ = nullptr;
};

}  // namespace engine
