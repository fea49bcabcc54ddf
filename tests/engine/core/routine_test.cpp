#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/routines.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

// Notes "label@frame" lines so a test can read in which frame each step ran.
class Runner : public Component {
 public:
  explicit Runner(std::vector<std::string>& journal) : journal_(&journal) {}

  // The count is 0 until the test runs its first frame, so whatever happens inside StartRoutine
  // before that is noted as "@0".
  void Note(const std::string& label) { journal_->push_back(label + "@" + std::to_string(Time::frameCount())); }

  Routine WaitThenNote(float seconds, bool realtime) {
    Note("begin");
    if (realtime) {
      co_await WaitSecondsRealtime(seconds);
    } else {
      co_await WaitSeconds(seconds);
    }
    Note("end");
  }
  // The wait also follows the last tick, so the routine ends one frame after it: a count of 3
  // ticks in frames 0, 1 and 2 and finishes in frame 3. With a count of 0 it never suspends.
  Routine Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Note("tick");
      co_await WaitFrame{};
    }
  }
  Routine Forever() {
    for (;;) {
      Note("tick");
      co_await WaitFrame{};
    }
  }
  Routine Child() {
    Note("child.begin");
    co_await WaitFrame{};
    co_await WaitFrame{};
    Note("child.end");
  }
  // Awaiting a Routine runs it as part of this one: the caller is suspended until the inner
  // routine has ended.
  Routine Parent() {
    Note("parent.begin");
    co_await Child();
    Note("parent.resumed");
    Routine instant = Frames(0);
    co_await instant;  // ends at once: the caller goes straight on
    co_await instant;  // already over: nothing to wait for
    Note("parent.end");
  }
  Routine UntilFlag() {
    // The lambda reads `flag` through `this` when it is tested, so a test can change the flag
    // between frames.
    co_await WaitUntil([this] { return flag; });
    Note("until");
    co_await WaitWhile([this] { return flag; });
    Note("while");
  }
  Routine StopsItself() {
    co_await WaitFrame{};  // `self` is set once the start call returns
    Note("before");
    StopRoutine(*this, self);
    co_await WaitFrame{};
    Note("never");
  }
  // A condition that stops its own routine and hands over to another one.
  Routine HandsOverFromItsCondition() {
    co_await WaitUntil([this] {
      StopRoutine(*this, self);
      // This start happens while the scheduler is still testing the condition of the routine just
      // stopped. The new routine takes its first step here and must not be resumed again in the
      // same frame.
      self = StartRoutine(*this, Frames(2));
      // Although the condition reports true, the stopped routine must not go on to its next line.
      return true;
    });
    Note("never");
  }
  Routine Immediate() {
    Note("done");
    co_return;
  }

  bool flag = false;
  // Set by the test or by a condition from StartRoutine's result, so it is still empty during a
  // routine's first step.
  RoutineHandle self;

 private:
  std::vector<std::string>* journal_;
};

class RoutineTest : public EngineTest {
 protected:
  // The base fixture is constructed before this member, so its scene and journal can already be
  // used here.
  Runner& runner = scene().CreateObject("Runner").AddComponent<Runner>(journal);
  RoutineScheduler& routines() { return RoutineScheduler::Of(engine); }
};

TEST_F(RoutineTest, RunsToTheFirstWaitInsideTheStartingCall) {
  StartRoutine(runner, runner.Frames(3));
  EXPECT_THAT(journal, ::testing::ElementsAre("tick@0"));
  // The third frame adds no tick: it resumes the routine after its last wait, the loop ends and
  // the running count drops to zero.
  Frames(3);
  EXPECT_THAT(journal, ::testing::ElementsAre("tick@0", "tick@1", "tick@2"));
  EXPECT_EQ(routines().runningCount(), 0u);
}

// One wait and the frame in which it must end. `seconds` is the requested wait, and `frameSeconds`
// the unscaled length of a frame.
struct WaitCase {
  const char* name;
  float seconds;
  bool realtime;
  float timeScale;
  float frameSeconds;
  int expectedEndFrame;
  friend void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }  // not the padding bytes
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheFirstFrameTheTimeHasPassed) {
  const WaitCase c = GetParam();
  Time::SetTimeScale(c.timeScale);
  StartRoutine(runner, runner.WaitThenNote(c.seconds, c.realtime));
  // Five frames more than needed, so that a wait ending late is still recorded, with its wrong
  // frame number.
  Frames(c.expectedEndFrame + 5, c.frameSeconds);
  EXPECT_THAT(journal, ::testing::ElementsAre("begin@0", "end@" + std::to_string(c.expectedEndFrame)));
}

INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
                         ::testing::Values(WaitCase{"ScaledAt60", 0.3f, false, 1, 1 / 60.0f, 18},
                                           WaitCase{"ScaledAt50", 0.3f, false, 1, 0.02f,
                                                    15},  // float frames summing a hair short
                                           WaitCase{"HalfSpeed", 0.3f, false, 0.5f, 0.02f, 30},
                                           WaitCase{"ZeroWaitsAFrame", 0, false, 1, 0.02f, 1},
                                           WaitCase{"RealtimeIgnoresPause", 0.3f, true, 0, 1 / 60.0f, 18},
                                           WaitCase{"RealtimeIgnoresSlowMotion", 0.1f, true, 0.25f, 0.05f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ScaledWaitNeverEndsWhilePaused) {
  Time::SetTimeScale(0);
  StartRoutine(runner, runner.WaitThenNote(0.1f, false));
  Frames(100);
  EXPECT_THAT(journal, ::testing::ElementsAre("begin@0"));
}

TEST_F(RoutineTest, NestedRoutineResumesItsCallerInTheFrameItEnds) {
  // Child waits twice and ends in frame 2, and Parent goes on in that same frame. Awaiting the
  // empty routine, and then the finished one, costs no further frame, so "parent.end" also falls
  // in frame 2.
  StartRoutine(runner, runner.Parent());
  Frames(5);
  EXPECT_THAT(journal, ::testing::ElementsAre("parent.begin@0", "child.begin@0", "child.end@2", "parent.resumed@2",
                                              "parent.end@2"));
}

TEST_F(RoutineTest, ConditionsAreTestedFromTheNextFrame) {
  runner.flag = true;  // already true: still waits one frame
  StartRoutine(runner, runner.UntilFlag());
  Frames(1);
  EXPECT_THAT(journal, ::testing::ElementsAre("until@1"));
  // Frames 2 to 4 test WaitWhile with the flag still set. It is cleared after frame 4, so the
  // routine moves on in frame 5.
  Frames(3);
  runner.flag = false;
  Frames(1);
  EXPECT_THAT(journal, ::testing::ElementsAre("until@1", "while@5"));
}

TEST_F(RoutineTest, ResumesAfterUpdateAndBeforeLateUpdate) {
  struct Phases : Component {
    std::vector<std::string>* journal;
    void Update() override { journal->push_back("Update"); }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
    Routine Tick() {
      co_await WaitFrame{};
      journal->push_back("routine");
    }
  };
  auto& phases = scene().CreateObject("Phases").AddComponent<Phases>();
  phases.journal = &journal;
  StartRoutine(phases, phases.Tick());
  Frames(1);
  EXPECT_THAT(journal, ::testing::ElementsAre("Update", "routine", "LateUpdate"));
}

// The ways a routine can be cut short. The tests take them as parameters, so one body checks the
// same outcome for each.
enum class Ending { Stop, StopAll, Deactivate, DeactivateParent, DestroyObject, DestroyComponent };

class RoutineEndingTest : public RoutineTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(RoutineEndingTest, StoppedRoutineNeverRunsAgain) {
  GameObject& parent = scene().CreateObject("Parent");
  runner.transform().SetParent(&parent.transform());
  const RoutineHandle handle = StartRoutine(runner, runner.Forever());
  Frames(1);
  ASSERT_TRUE(routines().IsRunning(handle));
  switch (GetParam()) {
    case Ending::Stop: StopRoutine(runner, handle); break;
    case Ending::StopAll: StopAllRoutines(runner); break;
    case Ending::Deactivate: runner.gameObject().SetActive(false); break;
    case Ending::DeactivateParent: parent.SetActive(false); break;
    case Ending::DestroyObject: scene().Destroy(runner.gameObject()); break;
    case Ending::DestroyComponent: scene().Destroy(runner); break;
  }
  Frames(1);  // destruction is deferred to the end of this frame
  // Counted after that frame, because a routine whose owner is being destroyed may still tick once
  // before the end of the frame.
  const std::size_t ticks = journal.size();
  EXPECT_FALSE(routines().IsRunning(handle));
  // Switching the objects back on must not revive the routine; deactivation ends it for good
  // rather than pausing it.
  if (GetParam() == Ending::Deactivate || GetParam() == Ending::DeactivateParent) {
    parent.SetActive(true);
    runner.gameObject().SetActive(true);
  }
  Frames(5);
  EXPECT_EQ(journal.size(), ticks);
  EXPECT_EQ(routines().runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Endings, RoutineEndingTest,
                         ::testing::Values(Ending::Stop, Ending::StopAll, Ending::Deactivate, Ending::DeactivateParent,
                                           Ending::DestroyObject, Ending::DestroyComponent));

// A routine awaiting a routine of another component: that component's object going away must
// not leave the awaited frame running on a dead `this`.
struct Door : Component {
  int steps = 0;
  Routine Slide() {
    for (;;) {
      ++steps;
      co_await WaitFrame{};
    }
  }
};

struct Opener : Component {
  Door* door = nullptr;
  // Stays false when the awaited routine is cut off: the caller must end with it, not carry on as
  // if the door had finished.
  bool resumed = false;
  Routine OpenDoor() {
    co_await door->Slide();
    resumed = true;
  }
};

class NestedOwnerEndingTest : public RoutineTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(NestedOwnerEndingTest, StopsTheRoutineRunningIt) {
  // Both rounds share one engine, so the first must leave no routine running or the count at the
  // end of the second would be off.
  for (const bool nested : {true, false}) {
    SCOPED_TRACE(nested ? "awaited by another component's routine" : "started by another component");
    auto& door = scene().CreateObject("Door").AddComponent<Door>();
    auto& opener = scene().CreateObject("Opener").AddComponent<Opener>();
    opener.door = &door;
    // In both forms the routine is started on the opener while its code belongs to the door, so
    // losing the door has to end it although the opener stays active.
    const RoutineHandle handle = StartRoutine(opener, nested ? opener.OpenDoor() : door.Slide());
    Frames(2);
    // One step is taken inside StartRoutine and one in each of the two frames.
    ASSERT_EQ(door.steps, 3);
    switch (GetParam()) {
      case Ending::Deactivate: door.gameObject().SetActive(false); break;
      case Ending::DestroyObject: scene().Destroy(door.gameObject()); break;
      case Ending::DestroyComponent: scene().Destroy(door); break;
      default: FAIL();
    }
    Frames(1);
    // After a destroy, `door` refers to a component that is gone and must not be read. It is
    // looked at again only when it was merely deactivated.
    const int steps = GetParam() == Ending::Deactivate ? door.steps : 0;
    Frames(3);
    EXPECT_FALSE(routines().IsRunning(handle));
    EXPECT_FALSE(opener.resumed);
    if (GetParam() == Ending::Deactivate) {
      EXPECT_EQ(door.steps, steps);
    }
    EXPECT_EQ(routines().runningCount(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, NestedOwnerEndingTest,
                         ::testing::Values(Ending::Deactivate, Ending::DestroyObject, Ending::DestroyComponent));

TEST_F(RoutineTest, SurvivesDisablingTheComponent) {
  StartRoutine(runner, runner.Frames(3));
  // Disabling stops the component's own hooks but not its routines; those depend on the object
  // being active.
  runner.SetEnabled(false);
  Frames(3);
  EXPECT_THAT(journal, ::testing::ElementsAre("tick@0", "tick@1", "tick@2"));
}

TEST_F(RoutineTest, StoppingAFinishedRoutineLeavesANewOneInItsSlotAlone) {
  // The routine has no wait, so it is over before StartRoutine returns and its handle is already
  // out of date.
  const RoutineHandle finished = StartRoutine(runner, runner.Immediate());
  EXPECT_FALSE(routines().IsRunning(finished));
  const RoutineHandle next = StartRoutine(runner, runner.Forever());  // reuses the slot
  StopRoutine(runner, finished);
  // A default handle names no routine, so stopping it changes nothing.
  StopRoutine(runner, RoutineHandle{});
  EXPECT_TRUE(routines().IsRunning(next));
  Frames(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "tick@2"), 1);
}

TEST_F(RoutineTest, RoutineStoppingItselfFinishesItsStepAndEnds) {
  runner.self = StartRoutine(runner, runner.StopsItself());
  Frames(3);
  // The routine is stopped in the middle of a step: that step runs on to the next wait, and the
  // wait is never resumed.
  EXPECT_THAT(journal, ::testing::ElementsAre("before@1"));
  EXPECT_EQ(routines().runningCount(), 0u);
}

TEST_F(RoutineTest, ConditionStoppingItsRoutineEndsItAndTheNextRoutineWaitsItsFrame) {
  runner.self = StartRoutine(runner, runner.HandsOverFromItsCondition());
  // In frame 1 the condition stops its routine and starts the other, which ticks at once. That one
  // ticks again in frame 2 and ends in frame 3, so the fourth frame must add nothing.
  Frames(4);
  EXPECT_THAT(journal, ::testing::ElementsAre("tick@1", "tick@2"));
  EXPECT_EQ(routines().runningCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  runner.gameObject().SetActive(false);
  const RoutineHandle handle = StartRoutine(runner, runner.Frames(3));
  EXPECT_FALSE(routines().IsRunning(handle));
  // The routine's body is not entered at all, so not even its first tick is noted.
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(Log::Contains("inactive"));
}

TEST_F(RoutineTest, DeactivatingFromInsideARoutineEndsItAtItsNextWait) {
  struct Hider : Component {
    int steps = 0;
    Routine Hide() {
      ++steps;
      gameObject().SetActive(false);
      ++steps;  // the current step still completes
      co_await WaitFrame{};
      ++steps;
    }
  };
  auto& hider = scene().CreateObject("Hider").AddComponent<Hider>();
  StartRoutine(hider, hider.Hide());
  // The object is active again before any frame runs, yet the routine stays ended: going inactive
  // was enough, however briefly. Both steps so far were taken inside StartRoutine.
  hider.gameObject().SetActive(true);
  Frames(3);
  EXPECT_EQ(hider.steps, 2);
}

}  // namespace
}  // namespace engine::testing
