#include "content/effects/effect_blueprints.h"
#include "content/common/swatches.h"

#include <string>

#include "content/sounds/game_sounds.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/core/blueprint.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "game/effects/background_music.h"
#include "game/effects/sfx_pool.h"
#include "game/effects/vfx_pool.h"

namespace content::effects {
namespace {

using engine::ParticleSettings;

// Full strength for the first half of a particle's life, then down to clear at its end.
engine::Gradient FadeOut() {
  return {{{0, engine::Colors::white}, {0.5f, engine::Colors::white}, {1, engine::Colors::clear}}};
}

// Base for the other settings: the particles come in one burst, stay in world space when the
// object moves, and are capped at the burst's count. A caller that adds a rate must raise
// maxParticles too.
ParticleSettings Burst(int count, engine::FloatRange lifetime, engine::FloatRange speed, engine::FloatRange size,
                       engine::Color color) {
  ParticleSettings settings;
  settings.duration = 0.1f;
  settings.burstCount = count;
  settings.startLifetime = lifetime;
  settings.startSpeed = speed;
  settings.startSize = size;
  settings.startColor = color;
  settings.simulationSpace = engine::ParticleSimulationSpace::World;
  settings.colorOverLifetime = FadeOut();
  settings.stopAction = engine::ParticleStopAction::Disable;
  settings.maxParticles = count;
  return settings;
}

// A part of an effect: the root's system hides the object when it and its children are done.
void AddLayer(engine::GameObject& root, const ParticleSettings& settings, bool isRoot) {
  engine::GameObject& object = isRoot ? root : root.scene().CreateObject("Layer", &root.transform());
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.settings() = settings;
  // A layer that disabled its own object would stay off when the root is switched on again.
  if (!isRoot) system.settings().stopAction = engine::ParticleStopAction::None;
}

ParticleSettings Fire(float scale) {
  // The count is cut to a whole number: scales 0.75, 1.25 and 2 give 7, 12 and 20 particles.
  ParticleSettings fire = Burst(static_cast<int>(10 * scale), {0.3f, 0.6f}, {1.5f * scale, 3.5f * scale},
                                {0.3f * scale, 0.6f * scale}, swatch::kFlame);
  fire.shape = engine::ParticleShape::Hemisphere;
  fire.drag = 2.5f;
  fire.additive = true;
  fire.endSizeMultiplier = 0.3f;
  return fire;
}

ParticleSettings Smoke(float scale, engine::Color color) {
  ParticleSettings smoke =
      Burst(static_cast<int>(8 * scale), {0.7f, 1.3f}, {0.4f, 1.2f * scale}, {0.4f * scale, 0.8f * scale}, color);
  smoke.shape = engine::ParticleShape::Hemisphere;
  smoke.gravityModifier = -0.05f;
  smoke.drag = 1.2f;
  smoke.endSizeMultiplier = 2.2f;
  return smoke;
}

ParticleSettings Sparkle(int count, float radius, engine::Color color) {
  ParticleSettings sparkle = Burst(count, {0.5f, 0.9f}, {1.0f, 2.5f}, {0.08f, 0.16f}, color);
  sparkle.shape = engine::ParticleShape::Circle;
  sparkle.shapeRadius = radius;
  sparkle.gravityModifier = -0.15f;
  sparkle.drag = 1.5f;
  sparkle.additive = true;
  return sparkle;
}

void BuildMuzzle(engine::GameObject& root) {
  ParticleSettings flash = Burst(4, 0.08f, {2, 4}, {0.15f, 0.25f}, swatch::kYellowLight);
  flash.additive = true;
  AddLayer(root, flash, true);
}

void BuildHit(engine::GameObject& root) {
  ParticleSettings chips = Burst(10, {0.2f, 0.4f}, {2, 4}, {0.05f, 0.1f}, swatch::kWhite);
  chips.gravityModifier = 1;
  AddLayer(root, chips, true);
}

void BuildFire(engine::GameObject& root, float scale) {
  AddLayer(root, Fire(scale), true);
  AddLayer(root, Smoke(scale, swatch::Faded(swatch::kSlate, 0.7f)), false);
}

void BuildBurnFire(engine::GameObject& root) {
  // With no burst, the cap from Burst is 0 and has to be set below; at 20 a second, living at most
  // 0.7 s, about 14 flames are alive at once, within the cap of 20.
  ParticleSettings flames = Burst(0, {0.4f, 0.7f}, {0.6f, 1.2f}, {0.25f, 0.4f}, swatch::kOrange);
  flames.duration = 2;
  flames.rateOverTime = 20;
  flames.maxParticles = 20;
  flames.shape = engine::ParticleShape::Circle;
  flames.shapeRadius = 0.25f;
  flames.gravityModifier = -0.3f;
  flames.additive = true;
  flames.endSizeMultiplier = 0.2f;
  AddLayer(root, flames, true);
}

void BuildBuff(engine::GameObject& root, float radius) {
  AddLayer(root, Sparkle(static_cast<int>(18 * radius), radius, swatch::kYellow), true);
  // One still particle that grows fourfold: for radius 0.6 from 0.36 to 1.44, past the sparkles'
  // starting circle of 1.2 across.
  ParticleSettings ring = Burst(1, 0.4f, 0, 0.6f * radius, swatch::Faded(swatch::kGlow, 0.8f));
  ring.endSizeMultiplier = 4;
  ring.additive = true;
  AddLayer(root, ring, false);
}

// A column of smoke and a ring of dust: a station appears.
void BuildSmokeRay(engine::GameObject& root) {
  ParticleSettings column = Burst(14, {0.6f, 1.0f}, {2.5f, 4.5f}, {0.35f, 0.6f}, swatch::Faded(swatch::kCream, 0.9f));
  column.shape = engine::ParticleShape::Circle;
  column.shapeRadius = 0.3f;
  column.gravityModifier = -0.4f;
  column.drag = 2;
  column.endSizeMultiplier = 2;
  AddLayer(root, column, true);
  // The smoke's hemisphere is swapped for a circle of radius 1, so the puffs start around the foot
  // of the column.
  ParticleSettings dust = Smoke(1.5f, swatch::Faded(swatch::kPath, 0.8f));
  dust.shape = engine::ParticleShape::Circle;
  dust.shapeRadius = 1.0f;
  AddLayer(root, dust, false);
  AddLayer(root, Sparkle(16, 0.8f, swatch::kYellow), false);
}

void BuildMoneyPop(engine::GameObject& root) {
  ParticleSettings pop = Sparkle(6, 0.1f, swatch::kMint);
  pop.startLifetime = {0.25f, 0.4f};
  pop.startSpeed = {1.0f, 1.8f};
  AddLayer(root, pop, true);
}

struct EffectRecipe {
  VFXType type;
  void (*build)(engine::GameObject&);
  int poolSize;
};

// The result lists the kinds in this order. Captureless lambdas fix a scale or radius and still
// fit the plain function pointer.
const EffectRecipe kEffects[] = {
    {VFXType::Muzzle, BuildMuzzle, 2},
    {VFXType::Hit, BuildHit, 2},
    {VFXType::ExplosionFire075, [](engine::GameObject& root) { BuildFire(root, 0.75f); }, 2},
    {VFXType::ExplosionFire125, [](engine::GameObject& root) { BuildFire(root, 1.25f); }, 2},
    {VFXType::ExplosionFire200, [](engine::GameObject& root) { BuildFire(root, 2.0f); }, 2},
    {VFXType::BurnFire, BuildBurnFire, 2},
    {VFXType::BuffYellow, [](engine::GameObject& root) { BuildBuff(root, 0.6f); }, 6},
    {VFXType::BuffWideYellow, [](engine::GameObject& root) { BuildBuff(root, 1.2f); }, 3},
    {VFXType::ExplosionSmokeRay, BuildSmokeRay, 3},
    {VFXType::MoneyPop, BuildMoneyPop, 12},
};

}  // namespace

VFXData RegisterEffectBlueprints(engine::BlueprintLibrary& library) {
  VFXData data;
  for (const EffectRecipe& recipe : kEffects) {
    const std::string name = "VFX_" + std::string(ToString(recipe.type));
    const engine::Blueprint* prefab = library.Find(name);
    // A name already in the library keeps its blueprint, so a second scene can call this again.
    // The entry points into the library, which has to outlive the data.
    if (!prefab) prefab = &library.Register(name, recipe.build);
    data.Entries.push_back({std::string(ToString(recipe.type)), prefab, recipe.poolSize});
  }
  return data;
}

void AddEffectServices(engine::Transform& parent) {
  engine::Scene& scene = parent.gameObject().scene();
  engine::GameObject& effects = scene.CreateObject("VFXPool", &parent);
  // Inactive while it is set up, so that the pool doesn't start before its data is assigned.
  effects.SetActive(false);
  effects.AddComponent<VFXPool>().VFXData = RegisterEffectBlueprints(scene.engine().blueprints());
  effects.SetActive(true);

  engine::GameObject& sounds = scene.CreateObject("SFXPool", &parent);
  sounds.SetActive(false);
  sounds.AddComponent<SFXPool>().SFXData = sounds::GameSounds(scene.engine());
  sounds.SetActive(true);

  engine::GameObject& music = scene.CreateObject("Music", &parent);
  music.AddComponent<engine::AudioSource>();
  engine::Engine& engine = scene.engine();
  // engine is a reference, so the capture refers to the engine itself and stays valid after this
  // function returns. The music is made when the callback is called.
  music.AddComponent<BackgroundMusic>().makeMusic = [&engine] { return sounds::GameMusic(engine); };
}

}  // namespace content::effects
