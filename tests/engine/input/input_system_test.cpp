/*
 * Checks how SDL events turn into the input that game code reads through the static Input calls.
 * The keyboard, mouse and touch tests build an event by hand, pass it to HandleEvent, run a frame
 * and then read the answers back, so events come before the frame whose answers are tested. The
 * gamepad test instead drives a virtual device and drains SDL's real queue into the same
 * HandleEvent. One test leaves the input system out and reads the defaults.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "tests/engine/core/engine_fixture.h"
#include "tests/engine/input/sdl_events.h"
#include "tests/engine/input/virtual_gamepad.h"

namespace engine {
namespace {

using testing::Finger;
using testing::Key;
using testing::MouseButton;

class InputSystemTest : public testing::EngineTest {
 protected:
  // The engine owns the system and the fixture keeps a reference. The screen size is needed before
  // the first event, because positions are flipped and scaled by it: row 0 of 600 becomes 599 - 0
  // = 599.
  InputSystemTest() : input(engine.AddSystem(std::make_unique<InputSystem>())) { input.SetScreenSize({800, 600}); }
  InputSystem& input;
};

TEST_F(InputSystemTest, MousePositionIsFlippedToCountFromTheBottom) {
  input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0));
  Frames(1);
  EXPECT_TRUE(Input::GetPointerDown());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(10, 599));  // SDL's top row is the engine's top row
  input.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 30, 599));
  Frames(1);
  EXPECT_TRUE(Input::GetPointerUp());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(30, 0));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 0));
}

TEST_F(InputSystemTest, FingersArriveAsTouchesOnlyNotAlsoAsTheirMouseCopies) {
  // SDL reports fingers as fractions of the window, so 0.5 across 800 pixels lands at 0.5 * 799 =
  // 399.5, and 0 down becomes 599 after the flip.
  input.HandleEvent(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.0f));
  // The copy carries SDL_TOUCH_MOUSEID, which is what tells it apart from a real mouse press.
  input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 400, 0, SDL_TOUCH_MOUSEID));
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  EXPECT_NEAR(Input::GetTouch(0).position.x, 399.5f, 1e-3f);
  EXPECT_NEAR(Input::GetTouch(0).position.y, 599.0f, 1e-3f);
  EXPECT_TRUE(Input::GetPointerDown());
  EXPECT_TRUE(input.state().pointer().isTouch);

  input.HandleEvent(Finger(SDL_FINGERUP, 4, 0.5f, 1.0f));
  input.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 400, 599, SDL_TOUCH_MOUSEID));
  Frames(1);
  EXPECT_TRUE(Input::GetPointerUp());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_NEAR(Input::pointerPosition().y, 0.0f, 1e-3f);
}

TEST_F(InputSystemTest, KeysMapToEngineCodesIgnoringRepeatsAndUnknownKeys) {
  input.HandleEvent(Key(SDL_KEYDOWN, SDLK_w));
  input.HandleEvent(Key(SDL_KEYDOWN, SDLK_F5));
  input.HandleEvent(Key(SDL_KEYDOWN, SDLK_KP_9));  // not an engine key
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F5));
  input.HandleEvent(Key(SDL_KEYUP, SDLK_w));
  input.HandleEvent(Key(SDL_KEYDOWN, SDLK_w, 1));  // auto-repeat arriving late must not press again
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

TEST_F(InputSystemTest, ShiftStaysHeldWhileEitherSideIs) {
  input.HandleEvent(Key(SDL_KEYDOWN, SDLK_LSHIFT));
  input.HandleEvent(Key(SDL_KEYDOWN, SDLK_RSHIFT));
  // Both keys map to one engine code, so the left release must not end it while the right is down.
  input.HandleEvent(Key(SDL_KEYUP, SDLK_LSHIFT));
  Frames(1);
  EXPECT_TRUE(Input::GetKey(KeyCode::Shift));
  input.HandleEvent(Key(SDL_KEYUP, SDLK_RSHIFT));
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Shift));
}

TEST_F(InputSystemTest, LosingFocusReleasesHeldKeys) {
  input.HandleEvent(Key(SDL_KEYDOWN, SDLK_d));
  Frames(1);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.HandleEvent(focus);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
}

TEST(InputFacadeTest, WithoutAnInputSystemEverythingReadsNeutral) {
  Log::SetEcho(false);
  Engine engine;
  engine.Step(0.016f);
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_FALSE(Input::GetPointer());
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::gamepadLeftStick(), glm::vec2(0));
}

// Runs SDL's event queue into the input system, as the window does.
void PumpInto(InputSystem& input) {
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PollEvent(&event)) input.HandleEvent(event);
}

TEST_F(InputSystemTest, GamepadLeftStickReadsUpAsPositiveAndComesBackToZeroWhenUnplugged) {
  ASSERT_TRUE(input.EnableGamepads());
  auto pad = std::make_unique<testing::VirtualGamepad>();
  ASSERT_TRUE(pad->attached()) << SDL_GetError();
  // The new pad is announced through the event queue, so hasGamepad needs this pump first.
  PumpInto(input);
  ASSERT_TRUE(input.hasGamepad());

  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  PumpInto(input);
  Frames(1);
  EXPECT_NEAR(Input::gamepadLeftStick().x, 1.0f, 1e-4f);
  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away from the player
  PumpInto(input);
  Frames(1);
  EXPECT_NEAR(Input::gamepadLeftStick().y, 1.0f, 1e-4f);
  // 3000 / 32768 is about 0.09 of full travel, and must read as exactly zero.
  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -3000);  // a resting stick's drift
  PumpInto(input);
  Frames(1);
  EXPECT_EQ(Input::gamepadLeftStick(), glm::vec2(0));

  // The stick is left fully pushed, so the zero at the end has to come from the unplugging.
  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
  PumpInto(input);
  pad.reset();
  PumpInto(input);
  Frames(1);
  EXPECT_FALSE(input.hasGamepad());
  EXPECT_EQ(Input::gamepadLeftStick(), glm::vec2(0));
}

}  // namespace
}  // namespace engine
