#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "game/pools/pool_return.h"

namespace engine {
class ParticleSystem;
struct ParticleSettings;
}  // namespace engine

// The shape of an explosion effect.
enum class EffectType : std::int32_t { Sphere = 0, Box = 1 };

inline constexpr engine::EnumName<EffectType> kEffectTypeNames[] = {{EffectType::Sphere, "Sphere"},
                                                                    {EffectType::Box, "Box"}};

constexpr std::string_view ToString(EffectType type) { return engine::NameOf(kEffectTypeNames, type); }

// The blast of one explosive: a flash, a shock wave, a glow, smoke and fire, sized to the blast
// radius. Pooled by power level; it goes back to its pool when its particles are done and disable
// its object.
class ExplosionEffect : public engine::Component {
 public:
  EffectType type = EffectType::Sphere;
  int powerLevel = 1;                      // plays for explosives of the ExplosiveType with this value
  engine::ParticleSystem* main = nullptr;  // playing it plays the others, its children
  engine::ParticleSystem* mesh = nullptr;
  engine::ParticleSystem* wave = nullptr;
  engine::ParticleSystem* glow = nullptr;
  engine::ParticleSystem* smoke = nullptr;
  engine::ParticleSystem* fire = nullptr;

  EffectType Type() const { return type; }

  void OnDisable() override;

  void Initialize();
  void SetRadius(float value);
  void Play();
  // Run by its pool when it takes the effect back: a blast cut short does not go on when it is next shown.
  void ResetForPool();
  // The way back to the pool that made it (set by that pool).
  PoolSystem::PoolReturn poolReturn;

 private:
  engine::ParticleSettings* meshMain = nullptr;
  engine::ParticleSettings* waveMain = nullptr;
  engine::ParticleSettings* glowMain = nullptr;
  engine::ParticleSettings* smokeShape = nullptr;
  engine::ParticleSettings* fireShape = nullptr;
  bool isInitialized = false;
};
