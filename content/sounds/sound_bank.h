#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/frame_system.h"

namespace engine {
class AudioClip;
class Engine;
}  // namespace engine

namespace content::sounds {

// The game's synthesised clips, made on a worker thread from the start of the run so that
// building the game scene and its first frames do not wait for them. A clip taken before the
// worker is done waits for it; one the worker was not given is synthesised on the spot.
class SoundBank : public engine::EngineService {
 public:
  using Maker = std::function<std::shared_ptr<engine::AudioClip>()>;
  struct Recipe {
    std::string name;
    Maker make;
  };

  static SoundBank& Of(engine::Engine& engine);

  SoundBank() = default;
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;
  ~SoundBank() override;  // waits for the worker

  // Starts making the clips; does nothing once started.
  void Start(std::vector<Recipe> recipes);
  // The clip of that name, handed over once (the asset registry keeps it), or make() when the
  // worker does not make it.
  std::shared_ptr<engine::AudioClip> Take(std::string_view name, const Maker& make);

 private:
  using Clips = std::vector<std::pair<std::string, std::shared_ptr<engine::AudioClip>>>;
  std::future<Clips> pending_;
  Clips ready_;
  bool started_ = false;
};

}  // namespace content::sounds
