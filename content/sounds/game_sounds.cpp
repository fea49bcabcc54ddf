#include "content/sounds/game_sounds.h"

#include <string>
#include <vector>

#include "content/sounds/music.h"
#include "content/sounds/sound_bank.h"
#include "content/sounds/sound_synthesis.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/synth.h"
#include "game/effects/sfx_type.h"

namespace content::sounds {
namespace {

constexpr const char* kMusicClipName = "music";

struct SoundRecipe {
  SFXType type;
  // A plain function pointer, so only lambdas without captures fit; that is why each spawn variant
  // has its number written into its own lambda.
  std::shared_ptr<engine::AudioClip> (*make)();
  float volume;
  float pitch;  // the rise of each overlapping play
};

const SoundRecipe kRecipes[] = {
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

// The clip of that name from the asset registry, which takes it from the bank the first time.
const std::shared_ptr<const engine::AudioClip>& BankedClip(engine::Engine& engine, const std::string& name,
                                                           const SoundBank::Maker& make) {
  return engine::AssetRegistry::Of(engine).GetClip(name, [&] { return SoundBank::Of(engine).Take(name, make); });
}

}  // namespace

void StartSynthesisingGameSounds(engine::Engine& engine) {
  std::vector<SoundBank::Recipe> recipes;
  for (const SoundRecipe& recipe : kRecipes) recipes.push_back({std::string(ToString(recipe.type)), recipe.make});
  // The music has no sound kind, volume or pitch step, so it stays out of the table and joins
  // here.
  recipes.push_back({kMusicClipName, MusicLoop});
  SoundBank::Of(engine).Start(std::move(recipes));
}

SFXData GameSounds(engine::Engine& engine) {
  SFXData data;
  for (const SoundRecipe& recipe : kRecipes) {
    const std::string name(ToString(recipe.type));
    data.Entries.push_back({name, BankedClip(engine, name, recipe.make), recipe.volume, recipe.pitch});
  }
  return data;
}

const std::shared_ptr<const engine::AudioClip>& GameMusic(engine::Engine& engine) {
  return BankedClip(engine, kMusicClipName, MusicLoop);
}

}  // namespace content::sounds
