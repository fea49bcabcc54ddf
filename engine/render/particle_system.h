#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace engine {

// A value picked uniformly between min and max for each particle (one value: constant).
struct FloatRange {
  float min = 0;
  float max = 0;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}  // NOLINT(google-explicit-constructor)
  FloatRange(float low, float high) : min(low), max(high) {}
  float Pick(RandomSource& random) const { return random.Range(min, max); }
};

// Colour over a particle's life: keys at times 0..1, linear in between.
struct Gradient {
  struct Key {
    float time;
    Color color;
  };
  std::vector<Key> keys{{0, Colors::white}, {1, Colors::white}};
  Color Evaluate(float t) const;
};

enum class ParticleShape { Sphere, Hemisphere, Circle };
enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopAction { None, Disable };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleSettings {
  float duration = 1;
  bool looping = false;
  // Plays every time its object is enabled, from the next Update on, so a system placed right
  // after being shown starts where it was placed.
  bool playOnAwake = true;
  FloatRange startLifetime{1};
  FloatRange startSpeed{3};
  FloatRange startSize{0.3f};
  Color startColor = Colors::white;
  float gravityModifier = 0;  // times 9.81 downwards
  float drag = 0;             // fraction of the speed lost per second
  int maxParticles = 200;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  ParticleStopAction stopAction = ParticleStopAction::None;

  float rateOverTime = 0;  // particles per second while emitting
  int burstCount = 0;      // emitted at once when playing starts (and at each loop)

  // Particles start inside the shape and fly outwards (Circle: in the local x/z plane;
  // Hemisphere: the upper half).
  ParticleShape shape = ParticleShape::Sphere;
  float shapeRadius = 0.5f;

  Gradient colorOverLifetime;
  float endSizeMultiplier = 1;  // size at the end of life, relative to the start size
  bool additive = false;
  std::shared_ptr<Texture> texture;  // none: a soft round spot
};

// A CPU particle system: particles live in a pool sized by maxParticles and are simulated every
// frame on scaled time. Playing a system plays the systems of its children too.
class ParticleSystem : public Component {
 public:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
  };

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool IsAlive(bool withChildren = true) const;  // playing or still has particles
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return time_; }

  // A particle's colour and size now, and its position in the world.
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;
  glm::vec3 WorldPositionOf(const Particle& particle) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  template <class Fn>
  void ForEachChildSystem(Fn&& fn) const;
  void Simulate(float deltaTime);
  void StartCycle();
  void FinishIfDone();

  ParticleSettings settings_;
  // Effects draw from their own numbers so showing one never shifts the game's random sequence.
  RandomSource random_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool playRequested_ = false;
  float time_ = 0;
  float emissionDebt_ = 0;
};

}  // namespace engine
