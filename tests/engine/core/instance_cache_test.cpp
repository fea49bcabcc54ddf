/*
 * Checks that a lookup through a static cached Ref keeps giving the right component while managers
 * are added, woken and destroyed, and while a second engine comes and goes. Manager::Instance
 * hands the shared cache to FindCachedInstance; because that cache outlives a test, the fixture
 * empties it in its constructor. A frame has to run after Destroy before the old instance counts
 * as gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/instance_cache.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

class Manager : public Component {
 public:
  static Manager* Instance() { return FindCachedInstance(cache); }
  static inline Ref<Manager> cache;
};

class InstanceCacheTest : public EngineTest {
 protected:
  InstanceCacheTest() { Manager::cache = nullptr; }
  Manager& AddManager(bool active = true) {
    GameObject& object = scene().CreateObject("Manager");
    object.SetActive(active);
    return object.AddComponent<Manager>();
  }
};

TEST_F(InstanceCacheTest, NothingFoundHoldsUntilOneIsAddedOrWoken) {
  scene().CreateObject("Other");
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_EQ(Manager::Instance(), nullptr);  // answered without a search
  Manager& sleeping = AddManager(false);
  EXPECT_EQ(Manager::Instance(), nullptr);  // inactive objects do not count
  sleeping.gameObject().SetActive(true);
  EXPECT_EQ(Manager::Instance(), &sleeping);

  scene().Destroy(sleeping.gameObject());
  Frames(1);
  EXPECT_EQ(Manager::Instance(), nullptr);  // the cached one died
  Manager& added = AddManager();
  EXPECT_EQ(Manager::Instance(), &added);
}

TEST_F(InstanceCacheTest, ADeadInstanceGivesWayToTheNextOne) {
  Manager& first = AddManager();
  Manager& second = AddManager();
  EXPECT_EQ(Manager::Instance(), &first);
  scene().Destroy(first.gameObject());
  Frames(1);
  EXPECT_EQ(Manager::Instance(), &second);
}

TEST_F(InstanceCacheTest, ANewEngineSearchesItsOwnScene) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  {
    // A newer engine, perhaps where an earlier one lived, does not inherit the failed search.
    auto newer = std::make_unique<Engine>();
    // A failed search was remembered just above and the fixture's engine is still alive, yet the
    // lookup must turn to the newer engine's scene.
    Manager& there = newer->scene().CreateObject("Manager").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &there);
  }
  // `there` died with its engine, so the lookup returns to the fixture's scene, which has no
  // Manager yet.
  EXPECT_EQ(Manager::Instance(), nullptr);
  Manager& here = AddManager();
  EXPECT_EQ(Manager::Instance(), &here);
}

}  // namespace
}  // namespace engine::testing
