#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/effects/sfx_data.h"
#include "game/effects/sfx_type.h"

namespace engine {
struct Blueprint;
class Transform;
}  // namespace engine
class AudioObject;

// The scene's sound effects: a queue of reusable players. Overlapping plays of a kind rise in
// pitch step by step (up to 3), at most six of a kind play at once (a seventh stops the oldest),
// and a kind can be held to one play per interval. A player goes back to the queue when its sound
// ends.
class SFXPool : public engine::Component {
 public:
  struct SFXInstance {
    std::shared_ptr<const engine::AudioClip> Clip;
    SFXType Type = SFXType::Spawn_1;
    float Volume = 1;
    float Pitch = 0;
  };

  ::SFXData SFXData;
  int soundMixerGroup = 0;
  const engine::Blueprint* audioObjectPrefab = nullptr;  // none: a bare object with a source
  int poolSize = 32;
  int maxSoundsPlaying = 6;

  static SFXPool* StaticInstance();
  static SFXPool* Instance();

  void Awake() override;
  void Init();
  void InstantiateAudioObject(int index);
  const SFXInstance* GetSFX(SFXType type) const;

  static AudioObject* PlaySFX(SFXType type, bool loopedSound = false);
  static AudioObject* PlaySFXPositioned(SFXType type, glm::vec3 position, bool loopSound = false, float distance = 40);
  static AudioObject* PlaySFXParented(SFXType type, engine::Transform* parent, bool loopSound = false,
                                      float distance = 40);
  static AudioObject* PlaySFXDelayed(SFXType type, float delay);
  void ReturnAudioObject(AudioObject& audio);

  bool initialized() const { return _initialized; }
  int freeCount() const { return static_cast<int>(audioQueue.size()); }
  int playerCount() const { return static_cast<int>(audioList.size()); }
  int playingCount(SFXType type) const;
  std::optional<float> currentPitch(SFXType type) const;

 private:
  static constexpr std::size_t kKinds = kSFXTypeCount;

  std::array<std::optional<SFXInstance>, kKinds> sfxInstances;
  std::array<std::vector<AudioObject*>, kKinds> audioObjectsData;
  std::array<std::optional<float>, kKinds> audioObjectsPitch;
  std::vector<AudioObject*> audioQueue;  // free players, first out first
  std::vector<AudioObject*> audioList;
  std::vector<AudioObject*> playingSounds;
  std::array<std::optional<float>, kKinds> audioObjectsDelays;
  bool _initialized = false;

  AudioObject* Play(SFXType type, bool loopedSound);
  AudioObject* PlayDelayed(SFXType type, float delay);
  static engine::Ref<SFXPool> _Instance;
};
