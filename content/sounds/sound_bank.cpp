#include "content/sounds/sound_bank.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

namespace content::sounds {
namespace {

#ifdef __EMSCRIPTEN__
// A browser page has one thread: the sounds are made when first taken.
constexpr std::launch kMakeSounds = std::launch::deferred;
#else
constexpr std::launch kMakeSounds = std::launch::async;
#endif

}  // namespace

SoundBank& SoundBank::Of(engine::Engine& engine) { return engine.service<SoundBank>(); }

SoundBank::~SoundBank() {
  if (pending_.valid()) pending_.wait();
}

void SoundBank::Start(std::vector<Recipe> recipes) {
  if (started_) return;
  started_ = true;
  // The makers only compute samples: nothing of the engine is touched off the main thread.
  pending_ = std::async(kMakeSounds, [recipes = std::move(recipes)] {
    Clips clips;
    for (const Recipe& recipe : recipes) clips.emplace_back(recipe.name, recipe.make());
    return clips;
  });
}

std::shared_ptr<engine::AudioClip> SoundBank::Take(std::string_view name, const Maker& make) {
  // get() empties the future, so later calls skip this and search ready_; it also rethrows here
  // whatever a maker threw.
  if (pending_.valid()) ready_ = pending_.get();
  const auto found = std::find_if(ready_.begin(), ready_.end(), [&](const auto& entry) { return entry.first == name; });
  // A null clip from the worker counts as not made.
  if (found == ready_.end() || !found->second) return make();
  std::shared_ptr<engine::AudioClip> clip = std::move(found->second);
  ready_.erase(found);
  return clip;
}

}  // namespace content::sounds
