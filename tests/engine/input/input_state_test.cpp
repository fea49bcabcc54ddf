#include <gtest/gtest.h>

#include "engine/input/input_state.h"

namespace engine {
namespace {

// Expected flags of one key in one frame. Initialiser lists such as {true, true, false} depend on
// this order.
struct KeyFrame {
  bool down, held, up;
};

// The frame number only labels failures; it does not advance the state.
void ExpectKey(const InputState& state, KeyCode key, KeyFrame expected, int frame) {
  EXPECT_EQ(state.GetKeyDown(key), expected.down) << "frame " << frame;
  EXPECT_EQ(state.GetKey(key), expected.held) << "frame " << frame;
  EXPECT_EQ(state.GetKeyUp(key), expected.up) << "frame " << frame;
}

TEST(InputStateTest, KeyGoesDownIsHeldAndGoesUpAcrossFrames) {
  InputState state;
  state.PressKey(KeyCode::W);
  state.BeginFrame();
  ExpectKey(state, KeyCode::W, {true, true, false}, 1);
  state.PressKey(KeyCode::W);  // a repeated press changes nothing
  state.BeginFrame();
  ExpectKey(state, KeyCode::W, {false, true, false}, 2);
  state.ReleaseKey(KeyCode::W);
  state.BeginFrame();
  ExpectKey(state, KeyCode::W, {false, false, true}, 3);
  state.BeginFrame();
  ExpectKey(state, KeyCode::W, {false, false, false}, 4);
  ExpectKey(state, KeyCode::S, {false, false, false}, 4);
}

// Press and release both arrive before BeginFrame, so down and up are set in the same frame while
// held is already false. Code that looks only at held would miss such a tap.
TEST(InputStateTest, TapBetweenTwoFramesIsNotLost) {
  InputState state;
  state.PressKey(KeyCode::Space);
  state.ReleaseKey(KeyCode::Space);
  state.PressMouse({10, 20});
  state.ReleaseMouse({10, 20});
  state.BeginFrame();
  ExpectKey(state, KeyCode::Space, {true, false, true}, 1);
  EXPECT_TRUE(state.pointer().down);
  EXPECT_TRUE(state.pointer().up);
  EXPECT_FALSE(state.pointer().held);
}

// A frame keeps one unchanging view: what arrives after BeginFrame stays hidden until the next
// call.
TEST(InputStateTest, EventsAfterFrameStartWaitForTheNextFrame) {
  InputState state;
  state.BeginFrame();
  state.PressKey(KeyCode::A);
  state.PressMouse({5, 5});
  EXPECT_FALSE(state.GetKey(KeyCode::A));
  EXPECT_FALSE(state.pointer().held);
  state.BeginFrame();
  EXPECT_TRUE(state.GetKey(KeyCode::A));
  EXPECT_TRUE(state.pointer().held);
}

// Finger 7 touches first and owns the pointer until it lifts. Finger 8 and the mouse must not take
// it over or move it meanwhile.
TEST(InputStateTest, FirstFingerIsThePrimaryPointerAndLaterFingersAreNot) {
  InputState state;
  state.BeginTouch(7, {100, 200});
  state.BeginTouch(8, {300, 400});
  state.BeginFrame();
  EXPECT_TRUE(state.pointer().down);
  EXPECT_TRUE(state.pointer().isTouch);
  EXPECT_EQ(state.pointer().fingerId, 7);
  EXPECT_EQ(state.pointer().position, glm::vec2(100, 200));

  state.MoveTouch(8, {310, 400});  // the second finger does not move the pointer
  state.MoveTouch(7, {120, 210});
  state.PressMouse({1, 1});  // nor does the mouse while a finger holds it
  state.BeginFrame();
  EXPECT_FALSE(state.pointer().down);
  EXPECT_EQ(state.pointer().position, glm::vec2(120, 210));

  // The lift position differs from the last move on purpose: the pointer has to report where the
  // finger left.
  state.EndTouch(7, {125, 215});
  state.BeginFrame();
  EXPECT_TRUE(state.pointer().up);
  EXPECT_FALSE(state.pointer().held);
  EXPECT_EQ(state.pointer().position, glm::vec2(125, 215));
}

TEST(InputStateTest, TouchPhasesBeganMovedStationaryEndedThenGone) {
  InputState state;
  state.BeginTouch(1, {10, 10});
  state.BeginFrame();
  ASSERT_EQ(state.touches().size(), 1u);
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Began);

  state.MoveTouch(1, {14, 13});
  state.BeginFrame();
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Moved);
  // The delta is measured from the previous frame's position: (14 - 10, 13 - 10) = (4, 3).
  EXPECT_EQ(state.touches()[0].deltaPosition, glm::vec2(4, 3));

  // Without a new event the phase falls back to Stationary, and the old delta must not linger.
  state.BeginFrame();
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(state.touches()[0].deltaPosition, glm::vec2(0));

  // A lifted finger stays in the list for one frame as Ended, so that game code can react, and is
  // dropped by the following BeginFrame.
  state.EndTouch(1, {14, 13});
  state.BeginFrame();
  ASSERT_EQ(state.touches().size(), 1u);
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);

  state.BeginFrame();
  EXPECT_TRUE(state.touches().empty());
}

// A touch has a single phase per frame, so a tap within one frame cannot show both ends at once as
// a key does. Began comes first and Ended is held back until the next frame.
TEST(InputStateTest, QuickTapShowsBeganThenEnded) {
  InputState state;
  state.BeginTouch(3, {50, 60});
  state.EndTouch(3, {50, 60});
  state.BeginFrame();
  ASSERT_EQ(state.touches().size(), 1u);
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Began);
  state.BeginFrame();
  ASSERT_EQ(state.touches().size(), 1u);
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);
  state.BeginFrame();
  EXPECT_TRUE(state.touches().empty());
}

// The list holds two touches with id 3: the first with its end still pending, the second live. The
// move has to reach the live one, at index 1. Once the first has shown Ended and gone, the second
// moves up to index 0.
TEST(InputStateTest, FingerIdReusedBetweenFramesIsANewTouch) {
  InputState state;
  state.BeginTouch(3, {50, 60});
  state.EndTouch(3, {50, 60});
  state.BeginTouch(3, {90, 90});
  state.BeginFrame();
  ASSERT_EQ(state.touches().size(), 2u);
  state.MoveTouch(3, {95, 90});
  state.BeginFrame();
  ASSERT_EQ(state.touches().size(), 2u);
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(state.touches()[1].phase, TouchPhase::Moved);
  EXPECT_EQ(state.touches()[1].position, glm::vec2(95, 90));
  state.BeginFrame();
  ASSERT_EQ(state.touches().size(), 1u);
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Stationary);
}

TEST(InputStateTest, FingersBeyondCapacityAreIgnored) {
  InputState state;
  // Three fingers more than fit. The extra ones are dropped without disturbing those already held.
  for (int finger = 0; finger < InputState::kMaxTouches + 3; ++finger) state.BeginTouch(finger, {1, 1});
  state.BeginFrame();
  EXPECT_EQ(state.touches().size(), static_cast<std::size_t>(InputState::kMaxTouches));
}

// ReleaseAll goes through the same path as ordinary events, so its effect shows after the next
// BeginFrame: the key and pointer report up and the finger reports Ended instead of vanishing.
TEST(InputStateTest, ReleaseAllLetsGoOfKeysPointerAndFingers) {
  InputState state;
  state.PressKey(KeyCode::D);
  state.BeginTouch(1, {5, 5});
  state.SetGamepadLeftStick({1, 0});
  state.BeginFrame();
  state.ReleaseAll();
  state.BeginFrame();
  EXPECT_TRUE(state.GetKeyUp(KeyCode::D));
  EXPECT_TRUE(state.pointer().up);
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(state.gamepadLeftStick(), glm::vec2(0));
}

TEST(RadialDeadZoneTest, ZeroInsideRescaledOutsideCutAtOne) {
  struct Case {
    glm::vec2 reading;
    glm::vec2 expected;
  };
  const Case cases[] = {
      {{0.1f, 0.1f}, {0, 0}},  // inside 0.2
      {{0.6f, 0}, {0.5f, 0}},  // (0.6 - 0.2) / 0.8
      {{0, -1}, {0, -1}},
      {{1, 1}, {0.70710677f, 0.70710677f}},  // a square pad corner is cut to length 1
  };
  for (const Case& c : cases) {
    const glm::vec2 out = ApplyRadialDeadZone(c.reading, 0.2f);
    EXPECT_NEAR(out.x, c.expected.x, 1e-5f) << c.reading.x << "," << c.reading.y;
    EXPECT_NEAR(out.y, c.expected.y, 1e-5f) << c.reading.x << "," << c.reading.y;
  }
}

}  // namespace
}  // namespace engine
