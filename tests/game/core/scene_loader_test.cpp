#include <gtest/gtest.h>

#include <memory>

#include "app/startup/game_startup.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/image.h"
#include "game/core/game_core.h"
#include "game/core/scene_loader.h"
#include "game/world/level.h"
#include "tests/game/data/data_folder_fixture.h"

namespace {

class SceneLoaderTest : public blastyard::testing::DataFolderTest {
 protected:
  // The game scene that the loader brings in is run with physics, so the system is added before
  // StartGame.
  SceneLoaderTest() { engine.AddSystem(std::make_unique<engine::PhysicsWorld>()); }

  // The loading bar's fill, found while it is shown.
  engine::Ref<engine::Image> FindBar() {
    // Without a Fill object the result is an empty Ref, which the caller's ASSERT_TRUE catches.
    const engine::GameObject* fill = scene().Find("Fill");
    return fill ? fill->GetComponent<engine::Image>() : nullptr;
  }
};

TEST_F(SceneLoaderTest, TheBarCoversTheGameSceneUpToThirtyPercentThenTheFirstLevelAndTheScreenFadesAway) {
  const auto session = StartGame(engine, {});
  ASSERT_NE(session, nullptr);
  SceneLoader* loader = SceneLoader::Instance();
  ASSERT_NE(loader, nullptr);
  const engine::Ref<engine::Image> bar = FindBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->fillAmount(), 0);
  EXPECT_EQ(GameCore::Instance(), nullptr) << "the game scene waits for the loader";

  Frames(6);  // 0.1 s
  EXPECT_EQ(loader->progress, 0);
  EXPECT_EQ(GameCore::Instance(), nullptr);
  Frames(7);  // past 0.2 s: the game scene is loaded and active, the loading scene gone
  EXPECT_FLOAT_EQ(loader->progress, 0.3f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.3f);
  EXPECT_EQ(scene().Find(kLoadSceneName), nullptr);
  ASSERT_NE(GameCore::Instance(), nullptr);
  ASSERT_NE(GameCore::Instance()->Level, nullptr);

  Frames(3);
  EXPECT_TRUE(GameCore::Instance()->Level->IsIntro())
      << "a fresh start plays the intro, which the screen makes way for";
  EXPECT_EQ(bar->fillAmount(), 1);
  EXPECT_FALSE(bar->gameObject().activeInHierarchy()) << "the bar goes first, the background fades";
  EXPECT_NE(SceneLoader::Instance(), nullptr) << "still fading";
  Frames(40);
  EXPECT_EQ(SceneLoader::Instance(), nullptr) << "the loader and its screen go once faded";
}

TEST_F(SceneLoaderTest, ASecondLoaderRemovesItselfAndAnIgnoringOneLoadsNothing) {
  const auto session = StartGame(engine, {});
  SceneLoader* first = SceneLoader::Instance();
  scene().Instantiate(kLoadSceneName);
  Frames(1);
  EXPECT_EQ(SceneLoader::Instance(), first);
  std::vector<SceneLoader*> loaders;
  scene().FindObjectsOfType(loaders);
  EXPECT_EQ(loaders.size(), 1u);

  // The first loader must be gone before the next is made, or the new one would remove itself like
  // the second.
  scene().Destroy(first->gameObject());
  Frames(1);
  engine::GameObject& object = scene().CreateObject("Quiet loader");
  // Kept inactive until ignoreSceneLoading is set, so the flag is in place when the loader wakes.
  object.SetActive(false);
  object.AddComponent<SceneLoader>().ignoreSceneLoading = true;
  object.SetActive(true);
  Frames(1);
  // A loader that ignores scene loading still reports 30 percent, as if the game scene were in.
  EXPECT_FLOAT_EQ(SceneLoader::Instance()->progress, 0.3f);
  Frames(30);
  std::vector<GameCore*> cores;
  scene().FindObjectsOfType(cores);
  // At most one, because the first loader lived for two frames here and may have been destroyed
  // before its scene was loaded.
  EXPECT_LE(cores.size(), 1u) << "only the first loader's game scene";
}

}  // namespace
