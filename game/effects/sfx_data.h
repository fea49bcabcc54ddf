#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

// The sound list: the kinds the sound pool registers, by the name of their kind.
struct SFXData {
  struct SFXDBEntry {
    std::string Name;  // an SFXType name, "Spawn_1" for example
    std::shared_ptr<const engine::AudioClip> AudioClip;
    float Volume = 1;
    float Pitch = 0;  // pitch step of overlapping plays; 0 or less: no change
  };
  std::vector<SFXDBEntry> Entries;
};
