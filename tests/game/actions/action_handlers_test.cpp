/*
 * Checks the rules for starting and ending actions, through handlers fetched from a controller and
 * through one built directly. Each test attaches counting listeners to a handler, starts or ends
 * the action, and reads the counts. A count that stays put is as telling as one that rises, since
 * repeated starts and ends of an idle action must notify nobody.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "engine/core/game_object.h"
#include "game/actions/action_contexts.h"
#include "game/actions/handler_types.h"
#include "game/actions/interact.h"
#include "game/actions/null.h"
#include "game/actions/plant.h"
#include "game/actions/simple_action_handler.h"
#include "game/characters/base_controller.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

using namespace BaseActionSystem;

// Counts how often a handler tells its listeners.
struct Listeners {
  int starts = 0;
  int ends = 0;
  // The callbacks capture this, so a Listeners object must stay where it is and outlive the last
  // notification from a handler it is attached to.
  ActionCallback onStart = std::make_shared<const std::function<void()>>([this] { ++starts; });
  ActionCallback onEnd = std::make_shared<const std::function<void()>>([this] { ++ends; });
  void Attach(IActionHandler& handler) {
    handler.AddStartListener(onStart);
    handler.AddEndListener(onEnd);
  }
};

class ActionHandlersTest : public engine::testing::EngineTest {
 protected:
  ActionHandlersTest() : controller(scene().CreateObject("Character").AddComponent<BaseController>()) {
    controller.Initialize();
  }
  BaseController& controller;
  Listeners listeners;
};

TEST_F(ActionHandlersTest, EveryControllerRegistersNullInteractAndPlant) {
  for (std::string_view name : {HandlerTypes::Null, HandlerTypes::Interact, HandlerTypes::Plant}) {
    EXPECT_TRUE(controller.HandlerExists(name)) << name;
  }
  for (std::string_view name : {HandlerTypes::Idle, HandlerTypes::Move, HandlerTypes::Clean, HandlerTypes::Switch}) {
    EXPECT_FALSE(controller.HandlerExists(name)) << name;
  }
}

TEST_F(ActionHandlersTest, InteractStartsOnceUntilItEnds) {
  IActionHandler& interact = controller.GetHandler(HandlerTypes::Interact);
  listeners.Attach(interact);
  interact.StartAction(controller, nullptr);
  interact.StartAction(controller, nullptr);
  EXPECT_EQ(listeners.starts, 1);
  EXPECT_TRUE(controller.isInteracting());
  controller.SetIsMoving(true);
  // CanBreakAction is a question and ends nothing by itself; the test calls EndAction to do that.
  EXPECT_TRUE(controller.CanBreakAction(HandlerTypes::Interact)) << "moving breaks it";
  controller.EndAction(HandlerTypes::Interact);
  EXPECT_EQ(listeners.ends, 1);
  controller.EndAction(HandlerTypes::Interact);
  EXPECT_EQ(listeners.ends, 1) << "ending what does not run does nothing";
}

TEST_F(ActionHandlersTest, NullNeverStartsButStillEnds) {
  IActionHandler& null = controller.GetHandler(HandlerTypes::Null);
  listeners.Attach(null);
  // Starting this handler goes straight to the end listeners, so code waiting for the end still
  // hears it though nothing ever ran.
  null.StartAction(controller, nullptr);
  EXPECT_EQ(listeners.starts, 0);
  EXPECT_EQ(listeners.ends, 1);
  EXPECT_FALSE(null.IsActive());
  EXPECT_FALSE(null.CanBreakAction(controller));
}

TEST_F(ActionHandlersTest, PlantEndedWhileNotRunningTellsNobody) {
  IActionHandler& plant = controller.GetHandler(HandlerTypes::Plant);
  listeners.Attach(plant);
  plant.EndAction(controller);
  EXPECT_EQ(listeners.ends, 0);
  EXPECT_FALSE(plant.CanStartAction(controller)) << "nothing carried";
}

TEST_F(ActionHandlersTest, WrongContextThrowsBeforeTheStart) {
  IActionHandler& interact = controller.GetHandler(HandlerTypes::Interact);
  listeners.Attach(interact);
  // The context travels as a std::any, so its type is checked at run time. The cast has to fail
  // before the handler becomes active; otherwise the start with the right context below would be
  // ignored as a repeat.
  const std::any wrong = PlantContext{};
  EXPECT_THROW(interact.StartAction(controller, &wrong), std::bad_any_cast);
  EXPECT_FALSE(interact.IsActive());
  EXPECT_EQ(listeners.starts, 0);
  const std::any right = EmptyContext{};
  interact.StartAction(controller, &right);
  EXPECT_EQ(listeners.starts, 1);
}

TEST_F(ActionHandlersTest, SimpleHandlerRunsItsListeners) {
  // Declared before the handler, so it is destroyed after it and the captured pointers stay valid.
  Listeners own;
  SimpleActionHandler simple(own.onStart, own.onEnd);
  // An action that has not started has nothing to end.
  EXPECT_FALSE(simple.CanEndAction(controller));
  simple.StartAction(controller, nullptr);
  simple.StartAction(controller, nullptr);
  EXPECT_EQ(own.starts, 1);
  simple.EndAction(controller);
  EXPECT_EQ(own.ends, 1);
  // Removal takes the same shared callback that was registered, which is why Listeners keeps it.
  // The action ended above, so the start below would count if the listener were still attached.
  simple.RemoveStartListener(own.onStart);
  simple.StartAction(controller, nullptr);
  EXPECT_EQ(own.starts, 1) << "removed";
}

}  // namespace
