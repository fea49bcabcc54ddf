#include "content/sounds/game_sounds.h"

#include <functional>
#include <string>

#include "content/sounds/sound_synthesis.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/synth.h"
#include "game/effects/sfx_type.h"

namespace content::sounds {
namespace {

struct SoundRecipe {
  SFXType type;
  std::function<std::shared_ptr<engine::AudioClip>()> make;
  float volume;
  float pitch;  // the rise of each overlapping play
};

}  // namespace

SFXData GameSounds(engine::Engine& engine) {
  const SoundRecipe recipes[] = {
      {SFXType::Spawn_1, [] { return Spawn(0); }, 0.6f, 0.05f},
      {SFXType::Spawn_2, [] { return Spawn(1); }, 0.6f, 0.05f},
      {SFXType::Spawn_3, [] { return Spawn(2); }, 0.6f, 0.05f},
      {SFXType::Explosion, Boom, 1.0f, 0.0f},
      {SFXType::Vacuum, Vacuum, 0.45f, 0.0f},
      {SFXType::Pop, engine::synth::Pop, 0.4f, 0.06f},
      {SFXType::Coin, engine::synth::CoinBlip, 0.35f, 0.04f},
      {SFXType::Whoosh, engine::synth::Whoosh, 0.5f, 0.08f},
      {SFXType::Click, Click, 1.0f, 0.0f},
      {SFXType::Upgrade, Fanfare, 0.45f, 0.0f},
  };
  engine::AssetRegistry& assets = engine::AssetRegistry::Of(engine);
  SFXData data;
  for (const SoundRecipe& recipe : recipes) {
    const std::string name(ToString(recipe.type));
    data.Entries.push_back({name, assets.GetClip(name, recipe.make), recipe.volume, recipe.pitch});
  }
  return data;
}

}  // namespace content::sounds
