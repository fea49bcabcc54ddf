#include "content/items/explosion_effect_blueprints.h"
#include "content/common/swatches.h"

#include <string>

#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "game/effects/explosion_effect.h"

namespace content::items {
namespace {

using engine::ParticleSettings;

// Levels run from 1 to this number; the formulas in BuildBlast grow linearly with the level.
constexpr int kLevels = 4;

// The start colour, fading out (alpha only, so nothing darkens on the way).
engine::Gradient FadeOut() {
  return {{{0, engine::Colors::white}, {0.6f, engine::Colors::white}, {1, engine::Color(1, 1, 1, 0)}}};
}

engine::ParticleSystem& AddBurst(engine::GameObject& parent, const char* name, const ParticleSettings& settings) {
  engine::GameObject& object = parent.scene().CreateObject(name, &parent.transform());
  auto& system = object.AddComponent<engine::ParticleSystem>();
  // The whole block is copied first and the shared values are written over it, so whatever a
  // caller sets for these three fields is lost.
  system.settings() = settings;
  system.settings().playOnAwake = false;
  system.settings().colorOverLifetime = FadeOut();
  system.settings().simulationSpace = engine::ParticleSimulationSpace::World;
  return system;
}

void BuildBlast(engine::GameObject& root, int level) {
  const auto scale = static_cast<float>(level);
  auto& effect = root.AddComponent<ExplosionEffect>();
  effect.powerLevel = level;
  auto& main = root.AddComponent<engine::ParticleSystem>();
  main.settings().playOnAwake = false;
  // The root's own system emits no burst; it serves as the main system, with a short duration and
  // a stop action.
  main.settings().burstCount = 0;
  main.settings().duration = 0.1f;
  main.settings().stopAction = engine::ParticleStopAction::Disable;
  effect.main = &main;

  ParticleSettings flash;
  flash.burstCount = 1;
  flash.startLifetime = 0.18f;
  flash.startSpeed = 0;
  flash.startColor = swatch::kGlow;
  flash.endSizeMultiplier = 2.2f;
  flash.additive = true;
  // Flash, glow and fireball leave startSize at its default here, unlike the embers, smoke and
  // dust.
  effect.wave = &AddBurst(root, "Wave", flash);

  ParticleSettings glow;
  glow.burstCount = 1;
  glow.startLifetime = 0.45f;
  glow.startSpeed = 0;
  glow.startColor = swatch::Faded(swatch::kAmber, 0.9f);
  glow.endSizeMultiplier = 1.6f;
  glow.additive = true;
  effect.glow = &AddBurst(root, "Glow", glow);

  ParticleSettings fireball;
  // From 9 particles at level 1 to 18 at level 4.
  fireball.burstCount = 6 + 3 * level;
  fireball.startLifetime = {0.35f, 0.6f};
  fireball.startSpeed = {1.5f, 3.0f + scale};
  fireball.startColor = swatch::kOrange;
  fireball.endSizeMultiplier = 0.3f;
  fireball.drag = 2.5f;
  fireball.shape = engine::ParticleShape::Hemisphere;
  fireball.shapeRadius = 0.3f;
  // The fireball goes into the member called mesh and the embers into fire, so go by these
  // assignments and not by the child names.
  effect.mesh = &AddBurst(root, "Fireball", fireball);

  ParticleSettings embers;
  embers.burstCount = 14 + 6 * level;
  embers.startLifetime = {0.4f, 0.8f};
  embers.startSpeed = {5, 8 + scale};
  embers.startSize = {0.08f, 0.16f};
  embers.startColor = swatch::kYellow;
  // Embers are pulled back down in an arc, while the slightly negative gravity of smoke and dust
  // lets them drift upwards.
  embers.gravityModifier = 0.8f;
  embers.shape = engine::ParticleShape::Hemisphere;
  embers.additive = true;
  effect.fire = &AddBurst(root, "Embers", embers);

  ParticleSettings smoke;
  smoke.burstCount = 6 + 2 * level;
  smoke.startLifetime = {0.7f, 1.0f + 0.1f * scale};
  smoke.startSpeed = {0.8f, 1.8f};
  smoke.startSize = {0.35f, 0.6f + 0.1f * scale};
  smoke.startColor = swatch::Faded(swatch::kCream, 0.7f);
  smoke.gravityModifier = -0.08f;
  smoke.drag = 1.5f;
  smoke.endSizeMultiplier = 1.8f;
  smoke.shape = engine::ParticleShape::Hemisphere;
  effect.smoke = &AddBurst(root, "Smoke", smoke);

  // A ring of dust thrown out along the ground, slowing and spreading.
  ParticleSettings dust;
  dust.burstCount = 12 + 4 * level;
  dust.startLifetime = {0.8f, 1.2f + 0.1f * scale};
  // Starts at 4 to 6.5 for level 1 and 7 to 11 for level 4; the drag of 3.5 then brakes the ring
  // quickly.
  dust.startSpeed = {3.0f + scale, 5.0f + 1.5f * scale};
  dust.startSize = {0.45f, 0.8f + 0.1f * scale};
  dust.startColor = swatch::Faded(swatch::kDust, 0.85f);
  dust.drag = 3.5f;
  dust.gravityModifier = -0.02f;
  dust.endSizeMultiplier = 2.5f;
  dust.shape = engine::ParticleShape::Circle;
  dust.shapeRadius = 0.4f;
  // Dust is the one layer without a pointer in the effect; it is reached only as a child of the
  // root. The lift of 0.3 keeps the smaller puffs clear of the ground.
  AddBurst(root, "Dust", dust).transform().SetLocalPosition({0, 0.3f, 0});
}

}  // namespace

ExplosiveEffectsDataSO RegisterExplosionEffectBlueprints(engine::BlueprintLibrary& library) {
  ExplosiveEffectsDataSO data;
  for (int level = 1; level <= kLevels; ++level) {
    const std::string name = "ExplosionEffect" + std::to_string(level);
    data.Items.push_back(
        {&library.Register(name, [level](engine::GameObject& root) { BuildBlast(root, level); }), level});
  }
  return data;
}

}  // namespace content::items
