// The explosion-staging keys: dropping, firing once at a time, and the waits of a firing.
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "game/core/creative_manager.h"
#include "tests/game/ui/ui_scene.h"

namespace ui_testing {
namespace {

class CreativeManagerTest : public UiScene {
 protected:
  void Tap(engine::KeyCode key) {
    systems.input->state().PressKey(key);
    Frames(1);
    systems.input->state().ReleaseKey(key);
    Frames(1);
  }
};

TEST_F(CreativeManagerTest, FiringRunsOnceAtATimeEvenWithNothingDroppedAndTheDropKeyWaitsForIt) {
  Start();
  CreativeManager& tool = scene().CreateObject("CreativeManager").AddComponent<CreativeManager>();
  Tap(tool.CustomExplosiveExplode);
  EXPECT_TRUE(tool.exploding());
  Tap(tool.CustomExplosiveExplode);
  Tap(tool.CustomExplosivePlant);
  EXPECT_EQ(tool.droppedCount(), 0u);
  Frames(50);  // the closing second of the firing
  EXPECT_TRUE(tool.exploding());
  Frames(20);
  EXPECT_FALSE(tool.exploding());

  EXPECT_FALSE(tool.DisableExplosionDamage);
  Tap(tool.DisableExplosionDamageKey);
  EXPECT_TRUE(tool.DisableExplosionDamage);
}

}  // namespace
}  // namespace ui_testing
