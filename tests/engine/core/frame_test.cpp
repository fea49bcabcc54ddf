#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

struct StepCounter : Component {
  int fixedSteps = 0;
  float fixedDelta = 0;
  void FixedUpdate() override {
    ++fixedSteps;
    // Inside FixedUpdate, deltaTime is the length of the fixed step, not that of the frame.
    fixedDelta = Time::deltaTime();
  }
};

struct FrameCase {
  friend void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.frames << " frames of " << c.frameSeconds << " s at scale " << c.timeScale;
  }
  float frameSeconds;
  float timeScale;
  int frames;
  int expectedSteps;
};

class FixedStepTest : public EngineTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FixedStepTest, AccumulatesScaledTimeWithACatchUpCap) {
  const FrameCase c = GetParam();
  auto& counter = scene().CreateObject("Counter").AddComponent<StepCounter>();
  Time::SetTimeScale(c.timeScale);
  Frames(c.frames, c.frameSeconds);
  EXPECT_EQ(counter.fixedSteps, c.expectedSteps);
  // Without a step the field keeps its initial 0, so there is nothing to compare.
  if (c.expectedSteps > 0) {
    EXPECT_FLOAT_EQ(counter.fixedDelta, 0.02f);
  }
}

// Steps are 0.02 s long. A frame of 1 s is cut to 0.3333 s, which holds 16 whole steps; ten frames
// of 0.02 s at half speed give 0.1 s, so 5.
INSTANTIATE_TEST_SUITE_P(Frames, FixedStepTest,
                         ::testing::Values(FrameCase{0.02f, 1, 50, 50},      // one step a frame
                                           FrameCase{1 / 60.0f, 1, 60, 50},  // 60 fps: 50 steps a second
                                           FrameCase{0.01f, 1, 10, 5},       // every other frame
                                           FrameCase{1.0f, 1, 1, 16},        // capped at 0.3333 s
                                           FrameCase{0.02f, 0.5f, 10, 5},    // slow motion
                                           FrameCase{0.02f, 0, 10, 0}));     // paused

TEST_F(EngineTest, TimeTracksScaledAndUnscaledClocks) {
  Time::SetTimeScale(0.5f);
  Frames(10, 0.1f);
  EXPECT_EQ(Time::frameCount(), 10);
  EXPECT_NEAR(Time::time(), 0.5f, 1e-5);
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  // Time cannot run backwards: a negative scale becomes 0, a pause.
  Time::SetTimeScale(-3);
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST(EngineLifetimeTest, DestroyingEnginesOutOfOrderLeavesNoDanglingCurrentEngine) {
  auto first = std::make_unique<Engine>();
  auto second = std::make_unique<Engine>();
  // The older engine goes first, and must not clear the current one on its way out.
  first.reset();
  EXPECT_EQ(Engine::CurrentOrNull(), second.get());
  second.reset();
  EXPECT_EQ(Engine::CurrentOrNull(), nullptr);
  // With no engine left, the clock answers 0 instead of reaching for one.
  EXPECT_EQ(Time::deltaTime(), 0);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHoldTheirEnds) {
  RandomSource a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const float va = a.Value();
    EXPECT_EQ(va, b.Value());
    differs |= va != c.Value();
    const int n = a.Range(3, 7);
    // Repeats a's draw so both sources stay in step; otherwise the next pass would compare
    // different places in the sequence.
    b.Range(3, 7);
    EXPECT_GE(n, 3);
    // The integer range leaves out its upper end, while the float range below may reach it.
    EXPECT_LT(n, 7);
    const float f = a.Range(0.5f, 1.0f);
    b.Range(0.5f, 1.0f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LE(f, 1.0f);
    EXPECT_LE(glm::length(a.InsideUnitCircle()), 1.0f + 1e-6f);
    b.InsideUnitCircle();
  }
  EXPECT_TRUE(differs);
  // An empty integer range gives its lower end.
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine::testing
