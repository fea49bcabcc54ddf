/*
 * Covers the order in which a scene comes to life: configuration before Awake, colliders added
 * before their physics world exists, and a whole engine set up without a window. The tests build
 * small scenes by hand, step the engine where time has to pass, and then look at the components.
 * Those that log on purpose empty the log history at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/setup/engine_setup.h"
#include "engine/setup/ui_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Notes the value it had when it woke up.
class Charge : public Component {
 public:
  int power = 1;
  // Has to be set before Awake, which writes through it. The blueprint can set it after
  // AddComponent only because Awake waits until the hierarchy has been built and configured.
  std::vector<int>* seenAtAwake = nullptr;
  void Awake() override { seenAtAwake->push_back(power); }
};

TEST(InstantiateWithConfiguration, ConfigureRunsBeforeAwakeOfTheWholeHierarchy) {
  Engine engine;
  std::vector<int> seen;
  engine.blueprints().Register("Bomb", [&seen](GameObject& root) {
    root.AddComponent<Charge>().seenAtAwake = &seen;
    GameObject& child = root.scene().CreateObject("Fuse", &root.transform());
    child.AddComponent<Charge>().seenAtAwake = &seen;
  });
  // The blueprint builds root and child with power 1, this callback changes them to 5 and 7, and
  // only then do they wake, root first. If Awake came earlier, seen would hold a 1.
  GameObject* bomb = engine.scene().Instantiate("Bomb", nullptr, [](GameObject& root) {
    root.GetComponent<Charge>()->power = 5;
    root.transform().GetChild(0)->gameObject().GetComponent<Charge>()->power = 7;
    root.transform().SetPosition({1, 2, 3});
  });
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(seen, (std::vector<int>{5, 7}));
  EXPECT_EQ(bomb->transform().position(), glm::vec3(1, 2, 3));
  Log::SetEcho(false);
  // With an unknown name nothing is built, so the callback must not run and the result is null.
  EXPECT_EQ(engine.scene().Instantiate("Nothing", nullptr, [](GameObject&) { FAIL(); }), nullptr);
  Log::ClearHistory();
}

TEST(ColliderBeforeWorld, JoinsThePhysicsWorldWhenItIsAdded) {
  Engine engine;
  GameObject& ground = engine.scene().CreateObject("Ground");
  ground.AddComponent<BoxCollider>().SetSize({10, 1, 10});
  GameObject& crate = engine.scene().CreateObject("Crate");
  crate.transform().SetPosition({0, 3, 0});
  crate.AddComponent<BoxCollider>();
  crate.AddComponent<Rigidbody>();
  GameObject& hidden = engine.scene().CreateObject("Hidden");
  hidden.AddComponent<BoxCollider>();
  hidden.SetActive(false);

  // Adding the world last makes it pick up colliders that already exist. The inactive one is left
  // out until its object is switched on.
  PhysicsWorld& world = engine.AddSystem(std::make_unique<PhysicsWorld>());
  EXPECT_TRUE(ground.GetComponent<BoxCollider>()->inWorld());
  EXPECT_TRUE(crate.GetComponent<BoxCollider>()->inWorld());
  EXPECT_FALSE(hidden.GetComponent<BoxCollider>()->inWorld());
  // Room for four hits lets an unwanted one show up in the count. The probe at the origin lies
  // inside the ground box, and the crate at height 3 is out of its reach.
  Collider* found[4] = {};
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 0.1f, found), 1);
  EXPECT_EQ(found[0], ground.GetComponent<BoxCollider>());
  // These 120 steps make two simulated seconds. The ground is 1 high and centred on the origin, so
  // its top is at 0.5, and the crate's centre rests another 0.5 above that, at 1.0.
  for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60.0f);
  // The crate fell under gravity and came to rest on the ground.
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.05f);
  hidden.SetActive(true);
  EXPECT_TRUE(hidden.GetComponent<BoxCollider>()->inWorld());
}

TEST(SetUpEngine, HeadlessRunGetsEverySystemAndTheUiBuilderMakesLabelsThatShow) {
  Log::SetEcho(false);
  Engine engine;
  const EngineSystems systems = SetUpEngine(engine);
  EXPECT_NE(systems.input, nullptr);
  EXPECT_NE(systems.uiEvents, nullptr);
  EXPECT_EQ(systems.physics, PhysicsWorld::Of(engine));
  EXPECT_NE(systems.audio, nullptr);
  // Without a window there is nothing to draw to, so callers have to expect a null renderer here.
  EXPECT_EQ(systems.renderer, nullptr);

  GameObject& root = engine.scene().CreateObject("Hud");
  root.AddComponent<Canvas>();
  const UiBuilder ui(engine.scene());
  Image& icon = ui.Icon("Money", root.transform(), "money", {0, 1}, {20, -20}, {64, 64});
  Text& label = ui.Label("Amount", root.transform(), "120", 40, {0, 0}, {200, 60});
  ASSERT_NE(icon.sprite(), nullptr);
  // The builder takes its icons from the same registry that setup returned, so both share one
  // texture.
  EXPECT_EQ(icon.sprite()->texture, systems.assets->GetSprite("money").texture);
  ASSERT_NE(label.font(), nullptr);
  EXPECT_FALSE(label.font()->empty());
  engine.Step(1.0f / 60.0f);
  Log::ClearHistory();
}

}  // namespace
}  // namespace engine
