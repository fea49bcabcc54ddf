/*
 * Checks particle effects by stepping engine frames of 0.02 s and looking at the living particles.
 * Most tests build a one-shot burst with MakeBurst, adjust its settings, call Play and count what
 * is alive after a known time. They cover emission, the pool limit, looping, stopping, child
 * systems, replay on activation, shapes and motion. The settings must be changed before Play,
 * because a burst is emitted at once.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/math/rotation.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::EngineTest {
 protected:
  // A one-shot burst that disables its object when its particles are gone.
  ParticleSystem& MakeBurst(GameObject& object, int burst, float lifetime = 0.5f) {
    auto& system = object.AddComponent<ParticleSystem>();
    ParticleSettings& s = system.settings();
    // Nothing may play before a test has finished changing the settings; tests call Play
    // themselves.
    s.playOnAwake = false;
    s.duration = 0.1f;
    s.burstCount = burst;
    s.startLifetime = lifetime;
    s.stopAction = ParticleStopAction::Disable;
    return system;
  }
};

TEST_F(ParticleSystemTest, PlayEmitsTheBurstAtOnce) {
  ParticleSystem& system = MakeBurst(scene().CreateObject("Burst"), 25);
  EXPECT_EQ(system.particleCount(), 0);
  system.Play();
  EXPECT_TRUE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 25);
}

TEST_F(ParticleSystemTest, TheBurstNeverExceedsThePool) {
  ParticleSystem& system = MakeBurst(scene().CreateObject("Burst"), 500);
  system.settings().maxParticles = 64;
  system.Play();
  EXPECT_EQ(system.particleCount(), 64);
}

TEST_F(ParticleSystemTest, DisablesItsObjectOnceEveryParticleHasDied) {
  GameObject& object = scene().CreateObject("Burst");
  ParticleSystem& system = MakeBurst(object, 10, 0.5f);
  system.Play();
  Frames(20, 0.02f);  // 0.4 s: still alive
  EXPECT_TRUE(object.activeSelf());
  EXPECT_EQ(system.particleCount(), 10);
  Frames(10, 0.02f);  // past 0.5 s
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.isPlaying());
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(ParticleSystemTest, StopKeepsLivingParticlesUnlessAskedToClear) {
  GameObject& object = scene().CreateObject("Smoke");
  ParticleSystem& system = MakeBurst(object, 0, 1.0f);
  system.settings().looping = true;
  system.settings().rateOverTime = 100;
  system.Play();
  Frames(10, 0.02f);
  const int living = system.particleCount();
  // 100 particles per second over 10 * 0.02 = 0.2 s gives 20. One more or less is allowed for
  // rounding in the summed time.
  EXPECT_NEAR(living, 20, 1);
  system.Stop();
  EXPECT_FALSE(system.isEmitting());
  Frames(1, 0.02f);
  EXPECT_EQ(system.particleCount(), living) << "no new particles, none died yet";
  EXPECT_TRUE(object.activeSelf());
  // Clearing takes the last particles away at once, so the stop action runs within this call and
  // no further frame is needed.
  system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(ParticleSystemTest, LoopingRepeatsTheBurstEachCycle) {
  // A lifetime of 10 s keeps the first five alive, so the second burst brings the count to 5 + 5 =
  // 10.
  ParticleSystem& system = MakeBurst(scene().CreateObject("Fountain"), 5, 10.0f);
  system.settings().looping = true;
  system.settings().duration = 0.5f;
  system.Play();
  Frames(26, 0.02f);  // 0.52 s: one more cycle began
  EXPECT_EQ(system.particleCount(), 10);
}

TEST_F(ParticleSystemTest, PlayingTheRootPlaysItsChildrenAndWaitsForThem) {
  GameObject& root = scene().CreateObject("Explosion");
  ParticleSystem& main = MakeBurst(root, 1, 0.1f);
  // The holder has no particle system of its own, so Play has to search deeper than the direct
  // children to find the smoke.
  GameObject& holder = scene().CreateObject("Holder", &root.transform());
  ParticleSystem& smoke = MakeBurst(scene().CreateObject("Smoke", &holder.transform()), 8, 0.6f);
  // Only the root may disable anything, so its going inactive shows that it waited for the smoke.
  smoke.settings().stopAction = ParticleStopAction::None;
  main.Play();
  EXPECT_EQ(smoke.particleCount(), 8);
  // At 0.3 s the root's particle (0.1 s) is dead and the smoke (0.6 s) is not; 20 more frames
  // bring the time to 0.7 s.
  Frames(15, 0.02f);  // the root's own particle is gone, the smoke is not
  EXPECT_EQ(main.particleCount(), 0);
  EXPECT_TRUE(root.activeSelf());
  Frames(20, 0.02f);
  EXPECT_FALSE(root.activeSelf());
}

TEST_F(ParticleSystemTest, PlayOnAwakeReplaysFromWhereTheObjectWasPlacedWhenShownAgain) {
  GameObject& object = scene().CreateObject("Sparkles");
  ParticleSystem& system = MakeBurst(object, 12, 0.2f);
  system.settings().playOnAwake = true;
  system.settings().simulationSpace = ParticleSimulationSpace::World;
  // The component was added before playOnAwake was set, so the object is hidden and shown again to
  // trigger it.
  object.SetActive(false);
  object.SetActive(true);
  Frames(1, 0.02f);
  EXPECT_EQ(system.particleCount(), 12);
  Frames(15, 0.02f);
  EXPECT_FALSE(object.activeSelf());

  // The way an effect pool replays an instance: show it, then move it.
  object.SetActive(true);
  object.transform().SetPosition({10, 0, 0});
  Frames(1, 0.02f);
  ASSERT_EQ(system.particleCount(), 12);
  // In world space particles stay where they were born. A burst emitted inside SetActive would sit
  // near x = 0, so emission has to wait until the object has been moved.
  EXPECT_GT(system.particles()[0].position.x, 9.0f);
}

TEST_F(ParticleSystemTest, ParticlesStartInsideTheShapeAndFallWithGravity) {
  GameObject& object = scene().CreateObject("Burst");
  object.transform().SetPosition({5, 2, 0});
  ParticleSystem& system = MakeBurst(object, 50, 5.0f);
  ParticleSettings& s = system.settings();
  s.shapeRadius = 0.5f;
  s.startSpeed = 0;
  s.gravityModifier = 1;
  s.simulationSpace = ParticleSimulationSpace::World;
  system.Play();
  for (const auto& p : system.particles()) EXPECT_LE(glm::distance(p.position, glm::vec3(5, 2, 0)), 0.5f + 1e-4f);
  const float before = system.particles()[0].position.y;
  Frames(10, 0.02f);
  // The exact fall is 0.5 * 9.81 * 0.2², about 0.196. Ten discrete steps give roughly 0.216 or
  // 0.177, depending on whether speed or position is updated first, and the tolerance admits both.
  EXPECT_NEAR(system.particles()[0].position.y - before, -0.5f * 9.81f * 0.2f * 0.2f, 0.03f);
}

// A flat ring of dust on a turned object: spread evenly over the disc (a quarter inside half the
// radius, not an eighth as a ball's spread would give), in the object's plane, moving outwards.
TEST_F(ParticleSystemTest, CircleBurstSpreadsEvenlyOverItsDiscAndTurnsWithItsObject) {
  GameObject& object = scene().CreateObject("Puff");
  object.transform().SetPosition({0, 1, 0});
  object.transform().SetRotation(AngleAxis(90, {1, 0, 0}));
  ParticleSystem& system = MakeBurst(object, 800);
  ParticleSettings& s = system.settings();
  // The burst is capped at the pool size, so the pool must hold all 800.
  s.maxParticles = 800;
  s.shape = ParticleShape::Circle;
  s.shapeRadius = 1;
  s.startSpeed = 1;
  s.gravityModifier = 0;
  s.simulationSpace = ParticleSimulationSpace::World;
  system.Play();
  ASSERT_EQ(system.particleCount(), 800);
  int inner = 0;
  for (const auto& p : system.particles()) {
    const glm::vec3 offset = p.position - glm::vec3(0, 1, 0);
    EXPECT_NEAR(offset.z, 0, 1e-4f) << "the object's plane, turned upright";
    if (glm::length(offset) < 0.5f) ++inner;
    // Next to the centre the offset is too short to give a reliable direction.
    if (glm::length(offset) < 1e-3f) continue;
    EXPECT_NEAR(glm::dot(glm::normalize(p.velocity), glm::normalize(offset)), 1, 1e-3f);
  }
  // A quarter of 800 is 200. The count varies with a standard deviation of about sqrt(800 * 0.25 *
  // 0.75) = 12, so 45 leaves ample room while still ruling out the 100 that a ball's spread would
  // give.
  EXPECT_NEAR(inner, 200, 45);
}

TEST_F(ParticleSystemTest, PlayingEffectsLeavesTheGameRandomSequenceAlone) {
  Random::InitState(7);
  const float expected = Random::value();
  Random::InitState(7);
  ParticleSystem& system = MakeBurst(scene().CreateObject("Burst"), 30);
  // A size range makes each particle draw random numbers, which would shift the seeded sequence if
  // the effects shared it.
  system.settings().startSize = {0.1f, 0.9f};
  system.Play();
  EXPECT_EQ(Random::value(), expected);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheLifetime) {
  ParticleSystem& system = MakeBurst(scene().CreateObject("Burst"), 1, 1.0f);
  ParticleSettings& s = system.settings();
  s.startSize = 2;
  s.endSizeMultiplier = 0.5f;
  s.colorOverLifetime.keys = {{0, Colors::white}, {1, Color(1, 0, 0, 0)}};
  system.Play();
  Frames(25, 0.02f);  // half way
  const auto& particle = system.particles()[0];
  // Half way through its life the multiplier is midway between 1 and 0.5, so the size is 2 * 0.75
  // = 1.5. Green and alpha both run from 1 to 0 and stand at 0.5; red stays at 1 and would prove
  // nothing.
  EXPECT_NEAR(system.SizeOf(particle), 1.5f, 1e-3f);
  EXPECT_NEAR(system.ColorOf(particle).y, 0.5f, 1e-3f);
  EXPECT_NEAR(system.ColorOf(particle).w, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace engine
