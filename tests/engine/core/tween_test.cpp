#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

// A 0.2 s tween takes four of these steps, so with a linear ease each step covers a quarter of the
// change.
constexpr float kFrame = 0.05f;
// Allowed error for values on the way, which come from summed float times. Resting values are
// mostly compared with EXPECT_EQ instead, because a finished tween must write its exact end value.
constexpr float kEps = 1e-4f;

// Plain values to animate through the generic To().
struct Values : Component {
  float amount = 0;
  glm::vec4 colour{1};
};

class TweenTest : public EngineTest {
 protected:
  // Declaration order matters here: transform and values are initialised from object, so object
  // has to come first.
  GameObject& object = scene().CreateObject("Target");
  Transform& transform = object.transform();
  Values& values = object.AddComponent<Values>();

  Tween Amount(float end, float duration) {
    Values* v = &values;
    return Tweens::To<float>(
               values, [v] { return v->amount; }, [v](float x) { v->amount = x; }, end, duration)
        .SetEase(Ease::Linear);
  }
  float scaleX() const { return transform.localScale().x; }
};

TEST_F(TweenTest, ScaleUpThenBackRunsSmoothlyAndEndsExactly) {
  Sequence pop = Tweens::CreateSequence()
                     .Append(Tweens::Scale(transform, 1.1f, 0.2f).SetEase(Ease::Linear))
                     .Append(Tweens::Scale(transform, 1.0f, 0.2f).SetEase(Ease::Linear));
  EXPECT_FLOAT_EQ(pop.duration(), 0.4f);
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    engine.Step(kFrame);
    seen.push_back(scaleX());
  }
  // The first item rises by 0.1 in four steps of 0.025. The second starts from the 1.1 the first
  // left behind, so the fourth and eighth values must land on the ends without a jump or a
  // repeated value.
  EXPECT_THAT(seen, ::testing::Pointwise(::testing::FloatNear(kEps),
                                         std::vector<float>{1.025f, 1.05f, 1.075f, 1.1f, 1.075f, 1.05f, 1.025f, 1.0f}));
  EXPECT_EQ(transform.localScale(), glm::vec3(1));
  EXPECT_FALSE(pop.active());
}

// Half way, OutQuad gives 0.75, so the scale is 2 + 1 * 0.75 = 2.75. Had the start been read at
// creation, when the scale was 1, it would be 1 + 2 * 0.75 = 2.5.
TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheStartIsReadWhenPlayBegins) {
  Tween grow = Tweens::Scale(transform, 3.0f, 1.0f);
  transform.SetLocalScale(glm::vec3(2));  // before the first frame: this is the start value
  engine.Step(0.5f);
  EXPECT_NEAR(scaleX(), 2 + 1 * Evaluate(Ease::OutQuad, 0.5f), kEps);
  EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, kEps);
  engine.Step(0.5f);
  EXPECT_EQ(scaleX(), 3);
  EXPECT_FALSE(grow.active());
}

// The component creates its tween inside Update of frame 2, and the scale must still be 1 when
// that frame ends. The third step then moves it by 0.05 / 0.2, a quarter of the way from 1 to 2.
TEST_F(TweenTest, TweenStartedDuringAFrameFirstAdvancesInTheNextOne) {
  struct Grower : Component {
    void Update() override {
      if (Time::frameCount() == 2) Tweens::Scale(transform(), 2.0f, 0.2f).SetEase(Ease::Linear);
    }
  };
  object.AddComponent<Grower>();
  Frames(2, kFrame);
  EXPECT_EQ(scaleX(), 1);
  engine.Step(kFrame);
  EXPECT_NEAR(scaleX(), 1.25f, kEps);
}

// The delay ends with the second step, so the value set by hand after the first one becomes the
// start. Steps three and four cover half of the tween: 0.5 + 0.5 * 0.5 = 0.75.
TEST_F(TweenTest, DelayedTweenStartsFromTheValueAtTheEndOfTheDelay) {
  Amount(1, 0.2f).SetDelay(0.1f);
  engine.Step(kFrame);
  EXPECT_EQ(values.amount, 0);
  values.amount = 0.5f;
  Frames(3, kFrame);  // 0.1 s into the tween
  EXPECT_NEAR(values.amount, 0.5f + 0.5f * 0.5f, kEps);
}

TEST_F(TweenTest, JoinAndInsertPlaceItemsOnTheTimeline) {
  GameObject& other = scene().CreateObject("Other");
  GameObject& third = scene().CreateObject("Third");
  Sequence sequence = Tweens::CreateSequence()
                          .Append(Tweens::MoveLocal(transform, {1, 0, 0}, 0.2f).SetEase(Ease::Linear))
                          .Join(Tweens::MoveLocal(other.transform(), {0, 1, 0}, 0.2f).SetEase(Ease::Linear))
                          .Insert(0.1f, Tweens::MoveLocal(third.transform(), {0, 0, 1}, 0.2f).SetEase(Ease::Linear));
  // Join starts its item together with the one appended before it, at 0. The inserted item runs
  // from 0.1 to 0.3 and outlasts both, so it sets the duration.
  EXPECT_FLOAT_EQ(sequence.duration(), 0.3f);
  Frames(2, kFrame);
  EXPECT_NEAR(transform.localPosition().x, 0.5f, kEps);
  EXPECT_NEAR(other.transform().localPosition().y, 0.5f, kEps);
  // At 0.1 s the inserted item is only just due, so its target has not moved yet.
  EXPECT_EQ(third.transform().localPosition().z, 0);
  Frames(2, kFrame);
  EXPECT_EQ(transform.localPosition().x, 1);
  EXPECT_NEAR(third.transform().localPosition().z, 0.5f, kEps);
  Frames(2, kFrame);
  EXPECT_EQ(third.transform().localPosition().z, 1);
  EXPECT_FALSE(sequence.active());
}

TEST_F(TweenTest, IntervalsAndCallbacksFireInTheirFrames) {
  std::vector<std::string> fired;
  // The returned closure refers to the vector itself, so it stays valid after note returns, and
  // what points to a string literal. The frame number is read when the callback fires, not when it
  // is made.
  auto note = [&fired](const char* what) {
    return [&fired, what] { fired.push_back(std::string(what) + "@" + std::to_string(Time::frameCount())); };
  };
  Tweens::CreateSequence()
      .AppendInterval(0.2f)
      .AppendCallback(note("appended"))
      .InsertCallback(0.1f, note("inserted"))
      .Append(Amount(1, 0.1f).OnComplete(note("tween")))
      .OnComplete(note("sequence"));
  // The marks at 0.1, 0.2 and 0.3 s fall in frames 2, 4 and 6. In frame 6 the item's own
  // completion has to come before that of the sequence. The two spare frames would reveal a
  // callback that fires again.
  Frames(8, kFrame);
  EXPECT_THAT(fired, ::testing::ElementsAre("inserted@2", "appended@4", "tween@6", "sequence@6"));
}

// One row of the loop table: how the tween loops, how long it is stepped, and what must hold
// afterwards.
struct LoopCase {
  // Also becomes the suffix of the test name, so it has to be unique and made of letters and
  // digits.
  const char* name;
  LoopType type;
  // -1 loops without end.
  int loops;
  int frames;  // of 0.05 s; one loop is 0.2 s from 0 to 1
  float expected;
  bool stillActive;
  friend void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }  // not the padding bytes
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsRestartBounceOrAccumulate) {
  const LoopCase c = GetParam();
  Tween tween = Amount(1, 0.2f).SetLoops(c.loops, c.type);
  Frames(c.frames, kFrame);
  EXPECT_NEAR(values.amount, c.expected, kEps);
  EXPECT_EQ(tween.active(), c.stillActive);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"RestartSecondLoop", LoopType::Restart, 3, 5, 0.25f, true},
                                           LoopCase{"RestartEndsAtTheEnd", LoopType::Restart, 3, 12, 1, false},
                                           LoopCase{"YoyoComesBack", LoopType::Yoyo, 2, 6, 0.5f, true},
                                           LoopCase{"YoyoEvenEndsAtTheStart", LoopType::Yoyo, 2, 8, 0, false},
                                           LoopCase{"YoyoOddEndsAtTheEnd", LoopType::Yoyo, 3, 20, 1, false},
                                           LoopCase{"IncrementalGoesOn", LoopType::Incremental, 3, 6, 1.5f, true},
                                           LoopCase{"IncrementalEnds", LoopType::Incremental, 3, 12, 3, false},
                                           LoopCase{"ForeverNeverEnds", LoopType::Yoyo, -1, 402, 0.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second loop has to undo the items in reverse order, each towards the start it had on the way
// out: from 2.0 to 1.1 in steps of 0.225, then from 1.1 to 1.0 in steps of 0.025. The last eight
// values therefore mirror the first.
TEST_F(TweenTest, YoyoSequencePlaysItsItemsBackwards) {
  Tweens::CreateSequence()
      .Append(Tweens::Scale(transform, 1.1f, 0.2f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(transform, 2.0f, 0.2f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  std::vector<float> seen;
  for (int i = 0; i < 16; ++i) {
    engine.Step(kFrame);
    seen.push_back(scaleX());
  }
  EXPECT_THAT(seen, ::testing::Pointwise(::testing::FloatNear(kEps),
                                         std::vector<float>{1.025f, 1.05f, 1.075f, 1.1f, 1.325f, 1.55f, 1.775f, 2.0f,
                                                            1.775f, 1.55f, 1.325f, 1.1f, 1.075f, 1.05f, 1.025f, 1.0f}));
}

TEST_F(TweenTest, RestartingSequenceRewindsAndRefiresCallbacks) {
  int calls = 0;
  Tweens::CreateSequence().Append(Amount(1, 0.2f)).AppendCallback([&calls] { ++calls; }).SetLoops(3);
  Frames(5, kFrame);  // into the second loop
  EXPECT_NEAR(values.amount, 0.25f, kEps);
  EXPECT_EQ(calls, 1);
  Frames(10, kFrame);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(values.amount, 1);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndKillCompleteJumpsToTheEnd) {
  int completions = 0;
  auto count = [&completions] { ++completions; };
  Tween stopped = Amount(1, 0.2f).OnComplete(count);
  // Two of four steps leave the amount at 0.5, and a plain Kill must keep it there without calling
  // OnComplete.
  Frames(2, kFrame);
  stopped.Kill();
  stopped.Kill(true);  // already dead: nothing
  Frames(4, kFrame);
  EXPECT_NEAR(values.amount, 0.5f, kEps);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(stopped.active());

  int sequenceSteps = 0;
  Sequence jumped = Tweens::CreateSequence()
                        .Append(Tweens::Scale(transform, 2.0f, 0.2f))
                        .AppendCallback([&sequenceSteps] { ++sequenceSteps; })
                        .Append(Tweens::Scale(transform, 3.0f, 0.2f))
                        .OnComplete(count);
  engine.Step(kFrame);
  // Only the first scale has begun, so the jump must still pass through the callback and the
  // second scale: the target ends at 3, and the callback and OnComplete run once each.
  jumped.Kill(true);
  EXPECT_EQ(transform.localScale(), glm::vec3(3));
  EXPECT_EQ(sequenceSteps, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(jumped.active());
  Frames(10, kFrame);
  EXPECT_EQ(completions, 1);
}

// An endless loop has no final end to jump to, so the loop being played decides. The fifth frame
// is in the second one, which runs from 1 back to 0, hence 0.
TEST_F(TweenTest, KillCompleteOfAnEndlessLoopEndsTheLoopInProgress) {
  Tween endless = Amount(1, 0.2f).SetLoops(-1, LoopType::Yoyo);
  Frames(5, kFrame);  // second loop, going back
  endless.Kill(true);
  EXPECT_EQ(values.amount, 0);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweensQuietly) {
  int completions = 0;
  Tween alone = Tweens::Scale(transform, 2.0f, 0.5f).OnComplete([&completions] { ++completions; });
  GameObject& keeper = scene().CreateObject("Keeper");
  // The item on the doomed object is second and has not begun when the object is destroyed. The
  // sequence must still end as a whole, without reporting completion.
  Sequence sequence = Tweens::CreateSequence()
                          .Append(Tweens::Scale(keeper.transform(), 2.0f, 0.2f))
                          .Append(Tweens::Scale(transform, 2.0f, 0.2f))
                          .OnComplete([&completions] { ++completions; });
  Frames(2, kFrame);
  scene().Destroy(object);
  Frames(20, kFrame);
  EXPECT_FALSE(alone.active());
  EXPECT_FALSE(sequence.active());
  EXPECT_EQ(completions, 0);
  // Dead tweens must also leave the manager's list of playing ones, not just report themselves
  // inactive.
  EXPECT_EQ(TweenManager::Of(engine).playingCount(), 0u);
}

// An interval and a callback name no object, so SetTarget is what ties this sequence to one. Left
// alone, the callback would fire at 0.2 s, well within the ten frames.
TEST_F(TweenTest, SequenceTiedToAnObjectDiesWithIt) {
  int calls = 0;
  GameObject& owner = scene().CreateObject("Owner");
  Tweens::CreateSequence().AppendInterval(0.2f).AppendCallback([&calls] { ++calls; }).SetTarget(owner);
  scene().Destroy(owner);
  Frames(10, kFrame);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, UnscaledTweensPlayWhilePaused) {
  GameObject& other = scene().CreateObject("Other");
  // SetUpdate(true) makes the tween follow unscaled time, so four steps finish it although the
  // time scale is 0. The second tween lacks the flag and must not move.
  Tweens::Scale(transform, 2.0f, 0.2f).SetUpdate(true);
  Tweens::Scale(other.transform(), 2.0f, 0.2f);
  Time::SetTimeScale(0);
  Frames(4, kFrame);
  EXPECT_EQ(scaleX(), 2);
  EXPECT_EQ(other.transform().localScale().x, 1);
}

TEST_F(TweenTest, PunchOscillatesAndEndsExactlyOnItsStart) {
  transform.SetLocalScale(glm::vec3(2));
  Tween punch = Tweens::PunchScale(transform, {0.5f, 0.5f, 0}, 0.5f, 5, 0.5f).SetEase(Ease::Linear);
  float highest = 2;
  float lowest = 2;
  for (int i = 0; i < 50; ++i) {
    engine.Step(0.01f);
    highest = std::max(highest, scaleX());
    lowest = std::min(lowest, scaleX());
    EXPECT_EQ(transform.localScale().z, 2);
  }
  EXPECT_GT(highest, 2.4f);
  EXPECT_LT(highest, 2.5f + kEps);
  EXPECT_LT(lowest, 1.85f);             // swings to the other side...
  EXPECT_GT(lowest, 2 - 0.25f - kEps);  // ...by at most elasticity times the punch
  EXPECT_EQ(transform.localScale(), glm::vec3(2));
  EXPECT_FALSE(punch.active());
}

TEST_F(TweenTest, RotationPunchReturnsToTheStartRotation) {
  const glm::quat start = Euler(0, 30, 0);
  transform.SetLocalRotation(start);
  Tweens::PunchRotation(transform, {0, 0, 5}, 0.15f, 10, 1).SetEase(Ease::OutBounce).SetUpdate(true);
  Frames(10, 0.02f);
  // Compares by angle because a quaternion and its negative describe the same rotation, which a
  // comparison by component would miss.
  EXPECT_NEAR(Angle(transform.localRotation(), start), 0, 1e-3f);
}

// Two objects shaken with the same arguments and a randomness of 0 must match exactly in each
// step. Twenty steps of 0.01 s cover the whole 0.2 s, so the final check sees the scale back at 1.
TEST_F(TweenTest, ShakeStaysWithinStrengthEndsOnStartAndIsReproducibleWithoutRandomness) {
  GameObject& twin = scene().CreateObject("Twin");
  const glm::vec3 strength(0.2f);
  Tweens::ShakeScale(transform, 0.2f, strength, 10, 0);
  Tweens::ShakeScale(twin.transform(), 0.2f, strength, 10, 0);
  // Guards against a shake that does nothing, which would pass the other checks.
  bool moved = false;
  for (int i = 0; i < 20; ++i) {
    engine.Step(0.01f);
    EXPECT_EQ(transform.localScale(), twin.transform().localScale());
    EXPECT_LE(std::abs(scaleX() - 1), 0.2f + kEps);
    moved |= std::abs(scaleX() - 1) > 0.05f;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(transform.localScale(), glm::vec3(1));
}

TEST_F(TweenTest, GenericToAnimatesColoursAndRotations) {
  Values* v = &values;
  Tweens::To<glm::vec4>(
      values, [v] { return v->colour; }, [v](glm::vec4 c) { v->colour = c; }, glm::vec4(1, 1, 1, 0), 0.5f)
      .SetEase(Ease::Linear);
  Tweens::RotateLocal(transform, Euler(0, 90, 0), 0.5f).SetEase(Ease::Linear);
  engine.Step(0.25f);
  EXPECT_NEAR(values.colour.w, 0.5f, kEps);
  EXPECT_NEAR(Angle(transform.localRotation(), Euler(0, 45, 0)), 0, 1e-2f);
  engine.Step(0.25f);
  EXPECT_EQ(values.colour, glm::vec4(1, 1, 1, 0));
  EXPECT_NEAR(Angle(transform.localRotation(), Euler(0, 90, 0)), 0, 1e-3f);
}

// The keys are pairs of time and value over a tween of 1 s. The curve is at 1 from half time on,
// so the amount must be 10 * 1 at both 0.5 s and 0.75 s.
TEST_F(TweenTest, AnimationCurveReplacesTheEase) {
  Amount(10, 1).SetEase(AnimationCurve{{0, 0}, {0.5f, 1}, {1, 1}});  // there at half time, then holds
  engine.Step(0.5f);
  EXPECT_NEAR(values.amount, 10, kEps);
  engine.Step(0.25f);
  EXPECT_NEAR(values.amount, 10, kEps);
}

TEST_F(TweenTest, StaleHandlesNeverReachTheTweenThatReusedTheirStorage) {
  Tween old = Amount(1, 0.05f);
  // One step finishes the 0.05 s tween and frees its record for the next one.
  engine.Step(kFrame);
  ASSERT_FALSE(old.active());
  const std::size_t pooled = TweenManager::Of(engine).pooledCount();
  Tween reused = Amount(2, 0.2f);
  EXPECT_EQ(TweenManager::Of(engine).pooledCount(), pooled);  // the finished record was reused
  // Calls through the old handle must do nothing. If they reached the new tween, Kill would jump
  // it to 2 and SetDelay would hold it at 1. Untouched, it stands a quarter of the way from 1 to
  // 2.
  old.Kill(true);
  old.SetLoops(5).SetDelay(3);
  engine.Step(kFrame);
  EXPECT_TRUE(reused.active());
  EXPECT_NEAR(values.amount, 1 + 0.25f, kEps);
  // A handle that was never given a tween can be asked too and reports inactive.
  EXPECT_FALSE(Tween().active());
}

TEST_F(TweenTest, ReservedRecordsServeThatManyTweensAtOnceEachOnItsOwnTarget) {
  TweenManager& tweens = TweenManager::Of(engine);
  // Adding to the current count makes sure that Reserve really has to create records.
  const std::size_t reserved = tweens.pooledCount() + 6;
  tweens.Reserve(reserved);
  tweens.Reserve(2);  // never shrinks
  ASSERT_EQ(tweens.pooledCount(), reserved);
  std::vector<Transform*> targets;
  for (std::size_t i = 0; i < reserved; ++i) {
    Transform& target = scene().CreateObject("Item").transform();
    // Different end heights would expose two tweens sharing a record or writing to each other's
    // target.
    Tweens::MoveLocalY(target, static_cast<float>(i + 1), 0.1f);
    targets.push_back(&target);
  }
  EXPECT_EQ(tweens.pooledCount(), reserved);  // the burst took the records made ahead
  // Three steps make 0.15 s, enough to finish the 0.1 s moves.
  engine.Step(kFrame);
  engine.Step(kFrame);
  engine.Step(kFrame);
  for (std::size_t i = 0; i < reserved; ++i) EXPECT_NEAR(targets[i]->localPosition().y, i + 1.0f, kEps) << i;
}

// The first callback is due at time 0, so it kills its own sequence while that is being advanced
// and creates a tween in the same moment. The callback at 0.1 s must then not run, so calls stays
// at 1, while the new tween plays to 5.
TEST_F(TweenTest, CallbacksMayKillAndCreateTweensMidUpdate) {
  // Declared before the sequence is built because the callback refers to the handle, which is
  // assigned only afterwards.
  Sequence self;
  int calls = 0;
  self = Tweens::CreateSequence()
             .AppendCallback([&] {
               ++calls;
               self.Kill();
               Amount(5, 0.1f);
             })
             .AppendInterval(0.1f)
             .AppendCallback([&calls] { ++calls; });
  Frames(6, kFrame);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(values.amount, 5);
}

// Kill(true) normally runs the completion, so calling it from inside OnComplete could recurse or
// count twice. The second pass repeats this with a sequence driving the tween.
TEST_F(TweenTest, KillCompleteFromItsOwnOnCompleteRunsTheCompletionOnce) {
  for (const bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "in a sequence" : "on its own");
    int completions = 0;
    Tween tween;
    tween = Amount(1, 0.1f).OnComplete([&] {
      ++completions;
      tween.Kill(true);
    });
    if (nested) Tweens::CreateSequence().AppendInterval(0.05f).Append(tween);
    Frames(6, kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(values.amount, 1);
    // Back to 0, so that the second pass has to animate to 1 again.
    values.amount = 0;
  }
}

TEST(InplaceFunctionTest, EveryCapturedObjectIsDestroyedExactlyOnce) {
  // Each constructor, the move constructor included, adds one and the destructor takes one away. A
  // moved-from object therefore still counts until it is destroyed.
  struct Counted {
    int* alive;
    explicit Counted(int* counter) : alive(counter) { ++*alive; }
    Counted(const Counted& other) : alive(other.alive) { ++*alive; }
    Counted(Counted&& other) noexcept : alive(other.alive) { ++*alive; }
    ~Counted() { --*alive; }
  };
  int alive = 0;
  {
    TweenCallback first = [held = Counted(&alive)] {};
    TweenCallback moved(std::move(first));
    TweenCallback assigned;
    assigned = std::move(moved);
    TweenCallback copied = assigned;
    // At least assigned and copied hold an object here. Whether the moved-from callbacks still do
    // is left open, hence no exact number.
    EXPECT_GE(alive, 2);
  }
  // Above 0 an object was leaked, below 0 one was destroyed twice.
  EXPECT_EQ(alive, 0);
}

// The tween has already advanced by one step. Append must leave it out, which keeps the duration
// at 0, log the reason, and let the tween play on by itself.
TEST_F(TweenTest, SequenceRefusesItemsThatAlreadyPlay) {
  Tween playing = Amount(1, 1);
  engine.Step(kFrame);
  Sequence late = Tweens::CreateSequence().Append(playing);
  EXPECT_EQ(late.duration(), 0);
  EXPECT_TRUE(Log::Contains("fresh tweens"));
  EXPECT_TRUE(playing.active());
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Casting the index relies on the ease values running from 0 to kEaseCount - 1 without gaps.
  for (int i = 0; i < kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(ease)));
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-3f);
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-3f);
    EXPECT_FALSE(std::isnan(Evaluate(ease, 0.37f)));
  }
}

TEST(EaseTest, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  for (const Case& c :
       {Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
        Case{Ease::InCubic, 0.5f, 0.125f}, Case{Ease::InOutQuint, 0.5f, 0.5f}, Case{Ease::InOutSine, 0.5f, 0.5f},
        Case{Ease::InExpo, 0.5f, 1.0f / 32}, Case{Ease::OutBounce, 1 / 2.75f, 1}, Case{Ease::InOutBounce, 0.5f, 0.5f},
        Case{Ease::InOutElastic, 0.5f, 0.5f}, Case{Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f}}) {
    SCOPED_TRACE(std::string(EaseName(c.ease)));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
  }
  // Back overshoots below zero and elastic above one on the way.
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f, {3}), Evaluate(Ease::InBack, 0.2f));  // a larger overshoot
}

TEST(AnimationCurveTest, HermiteBetweenKeysAndFlatOutside) {
  // A line from (0, 0) to (2, 4) has slope 2, so it is at 1 at time 0.5. Outside the keys the end
  // values hold: time 3 gives 4, not 6.
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_NEAR(linear.Evaluate(0.5f), 1, kEps);
  EXPECT_NEAR(linear.Evaluate(-1), 0, kEps);
  EXPECT_NEAR(linear.Evaluate(3), 4, kEps);
  const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, kEps);
  // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, kEps);  // 3t^2 - 2t^3
  // A curve without keys evaluates to 0.
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

}  // namespace
}  // namespace engine::testing
