#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine {
namespace {

constexpr float kDiagonal = 0.70710677f;

// A 400 x 400 joystick area at the bottom left, stick radius 100, resting at (200, 200).
class JoystickTest : public testing::EngineTest {
 protected:
  JoystickTest()
      : input(engine.AddSystem(std::make_unique<InputSystem>())),
        joystick(scene().CreateObject("Joystick").AddComponent<Joystick>()) {
    joystick.SetArea({{0, 0}, {400, 400}});
    joystick.SetRadius(100);
  }
  // Skips SDL, so positions here are already in the bottom-up coordinates of the area.
  InputState& state() { return input.state(); }
  void ExpectValue(glm::vec2 expected, const char* what) {
    EXPECT_NEAR(joystick.Horizontal(), expected.x, 1e-4f) << what;
    EXPECT_NEAR(joystick.Vertical(), expected.y, 1e-4f) << what;
  }

  InputSystem& input;
  Joystick& joystick;
};

TEST_F(JoystickTest, DragGivesOffsetOverRadiusClampedToTheDiscWithADeadZone) {
  struct Case {
    const char* what;
    glm::vec2 pointer;
    glm::vec2 value;
    glm::vec2 handle;
  };
  // Traced with centre (200, 200) and radius 100: (170, 160) is off by (-30, -40), giving (-0.3,
  // -0.4). (400, 400) is 283 away, so it is scaled back to length 100, about 70.7 on each axis.
  // (203, 202) is just 3.6 away, which zeroes the value but still moves the handle.
  const Case cases[] = {
      {"inside the radius", {250, 200}, {0.5f, 0}, {50, 0}},
      {"down and left", {170, 160}, {-0.3f, -0.4f}, {-30, -40}},
      {"beyond the radius", {200, 380}, {0, 1}, {0, 100}},
      {"beyond, diagonal", {400, 400}, {kDiagonal, kDiagonal}, {100 * kDiagonal, 100 * kDiagonal}},
      {"inside the dead zone", {203, 202}, {0, 0}, {3, 2}},
  };
  state().PressMouse({200, 200});
  Frames(1);
  EXPECT_TRUE(joystick.isPressed());
  for (const Case& c : cases) {
    state().MoveMouse(c.pointer);
    Frames(1);
    ExpectValue(c.value, c.what);
    EXPECT_NEAR(joystick.handleOffset().x, c.handle.x, 1e-3f) << c.what;
    EXPECT_NEAR(joystick.handleOffset().y, c.handle.y, 1e-3f) << c.what;
  }
  state().ReleaseMouse({400, 400});
  Frames(1);
  EXPECT_FALSE(joystick.isPressed());
  ExpectValue({0, 0}, "released");
  EXPECT_EQ(joystick.handleOffset(), glm::vec2(0));
}

TEST_F(JoystickTest, FixedStickIsPushedAtOnceByAPressAwayFromItsCentre) {
  state().PressMouse({260, 200});
  Frames(1);
  ExpectValue({0.6f, 0}, "fixed");
  EXPECT_EQ(joystick.centre(), glm::vec2(200, 200));
}

TEST_F(JoystickTest, FloatingStickRecentresWhereThePressBeginsAndReturnsToRest) {
  joystick.SetMode(JoystickMode::Floating);
  // The press point becomes the centre, so the value starts at zero; the later drag to y = 250
  // gives (250 - 300) / 100 = -0.5.
  state().PressMouse({60, 300});
  Frames(1);
  EXPECT_EQ(joystick.centre(), glm::vec2(60, 300));
  ExpectValue({0, 0}, "just pressed");
  state().MoveMouse({60, 250});
  Frames(1);
  ExpectValue({0, -0.5f}, "dragged down");
  state().ReleaseMouse({60, 250});
  Frames(1);
  EXPECT_EQ(joystick.centre(), glm::vec2(200, 200));
}

TEST_F(JoystickTest, PressesOutsideTheAreaOrOverOtherUiDoNotGrabIt) {
  glm::vec2 askedAbout{-1};
  joystick.SetIsOverUi([&askedAbout](glm::vec2 point) {
    askedAbout = point;
    return point.x < 100;  // a button covers the left strip of the area
  });
  struct Case {
    const char* what;
    glm::vec2 press;
  };
  // Each case lets go at the end, so the next one starts with no button held.
  for (const Case& c : {Case{"outside the area", {500, 200}}, Case{"over a button", {50, 200}}}) {
    state().PressMouse(c.press);
    Frames(1);
    state().MoveMouse({300, 200});  // dragging onto the stick afterwards changes nothing
    Frames(1);
    EXPECT_FALSE(joystick.isPressed()) << c.what;
    ExpectValue({0, 0}, c.what);
    state().ReleaseMouse({300, 200});
    Frames(1);
  }
  EXPECT_EQ(askedAbout, glm::vec2(50, 200));  // the area is checked first, UI only inside it
}

TEST_F(JoystickTest, FollowsTheFingerThatStartedOnItNotThePrimaryPointer) {
  state().BeginTouch(1, {600, 600});  // the first finger, on something else
  state().BeginTouch(2, {200, 200});
  Frames(1);
  // Finger 1 now sits where it would give (0.5, 0), so reading (0, -0.5) proves that finger 2 is
  // followed.
  state().MoveTouch(1, {250, 200});
  state().MoveTouch(2, {200, 150});
  Frames(1);
  ExpectValue({0, -0.5f}, "second finger");
  state().EndTouch(1, {250, 200});
  Frames(2);
  ExpectValue({0, -0.5f}, "other finger lifted");
  state().EndTouch(2, {200, 150});
  Frames(1);
  EXPECT_FALSE(joystick.isPressed());
  ExpectValue({0, 0}, "own finger lifted");
}

TEST_F(JoystickTest, ASecondFingerTapsButtonsWhileTheFirstSteers) {
  state().BeginTouch(1, {200, 200});
  Frames(1);
  state().MoveTouch(1, {250, 200});
  Frames(1);
  EXPECT_FALSE(state().pointer().held) << "the steering finger is not the pointer";
  state().BeginTouch(2, {600, 600});
  Frames(1);
  EXPECT_TRUE(state().pointer().down);
  EXPECT_EQ(state().pointer().fingerId, 2);
  EXPECT_EQ(state().pointer().position, glm::vec2(600, 600));
  state().EndTouch(2, {600, 600});
  Frames(1);
  EXPECT_TRUE(state().pointer().up) << "the tap ends as a release: a click";
  ExpectValue({0.5f, 0}, "still steering");
}

TEST_F(JoystickTest, KeysGiveUnitAxesAndNormalisedDiagonals) {
  struct Case {
    const char* what;
    std::vector<KeyCode> keys;
    glm::vec2 value;
  };
  const Case cases[] = {
      {"W", {KeyCode::W}, {0, 1}},
      {"left arrow", {KeyCode::LeftArrow}, {-1, 0}},
      {"W and D", {KeyCode::W, KeyCode::D}, {kDiagonal, kDiagonal}},
      {"down and left arrows", {KeyCode::DownArrow, KeyCode::A}, {-kDiagonal, -kDiagonal}},
      {"W and S cancel", {KeyCode::W, KeyCode::S}, {0, 0}},
  };
  for (const Case& c : cases) {
    for (KeyCode key : c.keys) state().PressKey(key);
    Frames(1);
    ExpectValue(c.value, c.what);
    // The handle follows key input too: W and D give a unit vector, so it sits 100 from the
    // centre, and cancelling keys leave it at rest.
    EXPECT_NEAR(glm::length(joystick.handleOffset()), 100 * glm::length(c.value), 1e-3f) << c.what;
    for (KeyCode key : c.keys) state().ReleaseKey(key);
    Frames(1);
    ExpectValue({0, 0}, c.what);
  }
}

TEST_F(JoystickTest, GamepadStickFeedsTheValuesAndAHeldFingerWins) {
  // Without a dead zone the raw stick values come through unchanged. Nothing is let go below, so
  // the later checks show which source wins.
  state().SetGamepadDeadZone(0);
  state().SetGamepadLeftStick({0.3f, -0.4f});
  Frames(1);
  ExpectValue({0.3f, -0.4f}, "gamepad");
  state().PressKey(KeyCode::D);
  Frames(1);
  ExpectValue({1, 0}, "keys over gamepad");
  state().PressMouse({200, 300});
  Frames(1);
  ExpectValue({0, 1}, "finger over keys");
}

TEST_F(JoystickTest, ResetZeroesTheValuesAndLetsGoUntilTheNextPress) {
  state().PressMouse({200, 200});
  state().MoveMouse({280, 200});
  Frames(1);
  joystick.ResetInput();
  ExpectValue({0, 0}, "reset");
  EXPECT_EQ(joystick.handleOffset(), glm::vec2(0));
  EXPECT_FALSE(joystick.isPressed());
  // The button is still down and this spot would read 0.9, but a reset press stays ignored until a
  // new one begins.
  state().MoveMouse({290, 200});
  Frames(1);
  ExpectValue({0, 0}, "the old press does not come back");
  state().ReleaseMouse({290, 200});
  state().PressMouse({200, 250});
  Frames(1);
  ExpectValue({0, 0.5f}, "a new press");
}

TEST_F(JoystickTest, HiddenTakesNoInputTransparentStillDoes) {
  joystick.SetTransparent(true);
  state().PressKey(KeyCode::W);
  Frames(1);
  ExpectValue({0, 1}, "transparent");
  joystick.Hide();
  ExpectValue({0, 0}, "hidden at once");
  state().PressMouse({200, 300});
  Frames(1);
  ExpectValue({0, 0}, "hidden");
  EXPECT_FALSE(joystick.isPressed());
  joystick.Show();
  // Without this the pointer at (200, 300) would also give (0, 1); after it, the value can only
  // come from W, held since the start.
  state().ReleaseMouse({200, 300});
  Frames(1);
  ExpectValue({0, 1}, "shown again");
}

TEST_F(JoystickTest, DeactivatingTheObjectResetsAndStopsUpdates) {
  state().PressMouse({200, 300});
  Frames(1);
  joystick.gameObject().SetActive(false);
  ExpectValue({0, 0}, "deactivated");
  // An updating joystick would read (1, 0) here.
  state().MoveMouse({300, 200});
  Frames(1);
  ExpectValue({0, 0}, "still deactivated");
}

}  // namespace
}  // namespace engine
