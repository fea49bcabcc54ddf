#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/render_registry.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

glm::vec3 PickDirection(ParticleShape shape, RandomSource& random) {
  switch (shape) {
    case ParticleShape::Circle: {
      const float angle = random.Range(0.0f, 6.2831853f);
      return {std::cos(angle), 0, std::sin(angle)};
    }
    case ParticleShape::Hemisphere: {
      glm::vec3 d = random.OnUnitSphere();
      d.y = std::abs(d.y);
      return d;
    }
    case ParticleShape::Sphere: break;
  }
  return random.OnUnitSphere();
}

// How far out along that direction: evenly over a disc's area or a ball's volume.
float PickReach(ParticleShape shape, RandomSource& random) {
  // Area grows with the square of the radius and volume with its cube, so the roots undo the
  // crowding at the centre. On a disc a random 0.25 becomes a reach of 0.5: a quarter of the
  // particles start within half the radius.
  return shape == ParticleShape::Circle ? std::sqrt(random.Value()) : std::cbrt(random.Value());
}

}  // namespace

Color Gradient::Evaluate(float t) const {
  if (keys.empty()) return Colors::white;
  if (t <= keys.front().time) return keys.front().color;
  // The first key at or past t closes the pair, so keys must be sorted by time. With keys at 0.2
  // and 0.6, t = 0.3 mixes in a quarter of the later colour.
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
      return glm::mix(keys[i - 1].color, keys[i].color, f);
    }
  }
  return keys.back().color;
}

// The nearest systems below an object: a child with a system stands for its own subtree.
template <class Fn>
void ForEachSystemBelow(const Transform& parent, Fn& fn) {
  for (int i = 0; i < parent.childCount(); ++i) {
    const Transform& child = *parent.GetChild(i);
    if (auto* system = child.gameObject().GetComponent<ParticleSystem>()) {
      fn(*system);
    } else {
      ForEachSystemBelow(child, fn);
    }
  }
}

template <class Fn>
void ParticleSystem::ForEachChildSystem(Fn&& fn) const {
  ForEachSystemBelow(transform(), fn);
}

void ParticleSystem::Awake() {
  random_.Seed(instanceId());
  particles_.reserve(static_cast<std::size_t>(std::max(settings_.maxParticles, 0)));
}

void ParticleSystem::OnEnable() {
  RenderRegistry::Of(scene().engine()).particleSystems.Add(this);
  playRequested_ = settings_.playOnAwake;
}

void ParticleSystem::OnDisable() {
  RenderRegistry::Of(scene().engine()).particleSystems.Remove(this);
  playing_ = emitting_ = playRequested_ = false;
  particles_.clear();
}

void ParticleSystem::Play(bool withChildren) {
  if (withChildren) ForEachChildSystem([](ParticleSystem& child) { child.Play(true); });
  playRequested_ = false;
  // A running cycle is left alone. If emission has stopped but particles remain, a new cycle
  // starts and the old particles live on.
  if (playing_ && emitting_) return;
  playing_ = emitting_ = true;
  time_ = 0;
  emissionDebt_ = 0;
  particles_.reserve(static_cast<std::size_t>(std::max(settings_.maxParticles, 0)));
  StartCycle();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  if (withChildren) ForEachChildSystem([behavior](ParticleSystem& child) { child.Stop(true, behavior); });
  emitting_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
  // Children were stopped first, so this sees their new state. While particles remain, the system
  // keeps playing and finishes in a later Simulate.
  FinishIfDone();
}

void ParticleSystem::Clear(bool withChildren) {
  if (withChildren) ForEachChildSystem([](ParticleSystem& child) { child.Clear(true); });
  particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (emitting_ || !particles_.empty()) return true;
  if (!withChildren) return false;
  bool alive = false;
  ForEachChildSystem([&alive](const ParticleSystem& child) { alive = alive || child.IsAlive(true); });
  return alive;
}

void ParticleSystem::StartCycle() { Emit(settings_.burstCount); }

void ParticleSystem::Emit(int count) {
  RandomSource& random = random_;
  const bool world = settings_.simulationSpace == ParticleSimulationSpace::World;
  const glm::mat4 toWorld = world ? transform().localToWorldMatrix() : glm::mat4(1);
  const glm::quat turn = world ? transform().rotation() : glm::quat(1, 0, 0, 0);
  const int capacity = std::max(settings_.maxParticles, 0);
  // Whatever does not fit under maxParticles is dropped, not saved for later; a count of zero or
  // less adds nothing.
  for (int i = 0; i < count && particleCount() < capacity; ++i) {
    const glm::vec3 direction = PickDirection(settings_.shape, random);
    const float reach = settings_.shapeRadius * PickReach(settings_.shape, random);
    Particle particle{};
    particle.position = direction * reach;
    particle.velocity = direction * settings_.startSpeed.Pick(random);
    if (world) {
      // The position takes the full matrix but the velocity only the rotation, so scaling the
      // object widens the shape without speeding up its particles.
      particle.position = glm::vec3(toWorld * glm::vec4(particle.position, 1));
      particle.velocity = turn * particle.velocity;
    }
    // The floor keeps age / lifetime from dividing by zero in ColorOf and SizeOf.
    particle.lifetime = std::max(settings_.startLifetime.Pick(random), 1e-3f);
    particle.size = settings_.startSize.Pick(random);
    particles_.push_back(particle);
  }
}

void ParticleSystem::Update() {
  if (playRequested_) {
    // Children are left out because each holds its own request from OnEnable. Returning here
    // leaves the first burst unmoved until the next Update.
    Play(false);
    return;
  }
  if (!playing_) return;
  Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float deltaTime) {
  // Age and move the living, dropping the dead by swapping in the last one.
  glm::vec3 gravity(0, -kGravity * settings_.gravityModifier, 0);
  if (settings_.simulationSpace == ParticleSimulationSpace::Local)
    gravity = transform().InverseTransformDirection(gravity);
  const float keep = std::max(0.0f, 1.0f - settings_.drag * deltaTime);
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += deltaTime;
    if (p.age >= p.lifetime) {
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity = (p.velocity + gravity * deltaTime) * keep;
    p.position += p.velocity * deltaTime;
    ++i;
  }

  if (emitting_) {
    time_ += deltaTime;
    emissionDebt_ += settings_.rateOverTime * deltaTime;
    const int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
    if (time_ >= settings_.duration) {
      if (settings_.looping) {
        time_ = std::fmod(time_, std::max(settings_.duration, 1e-3f));
        StartCycle();
      } else {
        emitting_ = false;
      }
    }
  }
  FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
  // Counting the children keeps a Disable action from cutting off effects still running below this
  // object. The playing_ test lets the action run once per play.
  if (!playing_ || IsAlive(true)) return;
  playing_ = false;
  if (settings_.stopAction == ParticleStopAction::Disable) gameObject().SetActive(false);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  return settings_.startColor * settings_.colorOverLifetime.Evaluate(particle.age / particle.lifetime);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * glm::mix(1.0f, settings_.endSizeMultiplier, particle.age / particle.lifetime);
}

glm::vec3 ParticleSystem::WorldPositionOf(const Particle& particle) const {
  if (settings_.simulationSpace == ParticleSimulationSpace::World) return particle.position;
  return transform().TransformPoint(particle.position);
}

}  // namespace engine
