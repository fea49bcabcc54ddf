#include "content/scene/scene_blueprints.h"
#include "content/common/swatches.h"

#include "content/characters/follow_camera.h"
#include "content/effects/effect_blueprints.h"
#include "content/items/pool_templates.h"
#include "content/story/arrow_pointer_builder.h"
#include "content/story/guide_ui_builder.h"
#include "content/ui/game_ui_builder.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/blueprint.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/setup/ui_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/creative_manager.h"
#include "game/core/game_core.h"
#include "game/core/main_core.h"
#include "game/core/scene_loader.h"
#include "game/data/game_data.h"
#include "game/data/zolvane.h"
#include "game/effects/camera_shake.h"
#include "game/pools/pool_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/camera_width_fit.h"
#include "game/world/layers.h"

namespace content {
namespace {

void BuildLoadScene(engine::GameObject& root) {
  engine::GameObject& loader = root.scene().CreateObject("SceneLoader", &root.transform());
  loader.AddComponent<engine::Canvas>().SetSortingOrder(100);
  engine::RequireRectTransform(loader);
  engine::Transform& screen = loader.transform();
  const engine::UiBuilder ui(root.scene());
  SceneLoader::LoadScreen view;
  engine::Image& background = ui.Icon("Background", screen, "", {0.5f, 0.5f}, {0, 0}, {0, 0}, swatch::kBlue);
  background.rectTransform().SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  background.SetRaycastTarget(false);
  view.background = &background;

  engine::Transform& logo = ui.Place("Logo", screen, {0.5f, 0.62f}, {0, 0}, {900, 420}).transform();
  const engine::Color bricks[] = {swatch::kBrick, swatch::kPlank, swatch::kPanel, swatch::kBrickLight};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5 - row; ++column) {
      const float x = (column - (4 - row) / 2.0f) * 118;
      ui.Panel("Brick", logo, {0.5f, 0.5f}, {x, 22 + row * 64.0f}, {110, 56}, bricks[(row + column) % 4]);
    }
  }
  ui.Label("Title", logo, "BLASTYARD", 130, {0, -70}, {900, 160}, engine::Colors::white);
  ui.Label("Motto", logo, "demolish  -  collect  -  rebuild", 40, {0, -165}, {900, 60},
           swatch::Faded(swatch::kWhite, 0.85f));
  view.logo = &logo.gameObject();

  engine::Image& bar = ui.Panel("LoadingBar", screen, {0.5f, 0.22f}, {0, 0}, {760, 64}, swatch::kBlueDark);
  view.loadingBar = &bar.gameObject();
  engine::Image& fill = ui.Icon("Fill", bar.transform(), "", {0, 0.5f}, {8, 0}, {744, 48}, swatch::kMint);
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  view.loadingFill = &fill;

  loader.SetActive(false);
  loader.AddComponent<SceneLoader>().SetLoadScreen(view);
  loader.SetActive(true);
}

}  // namespace

CameraThirdPerson& BuildCameraAndSun(engine::Transform& root) {
  engine::Scene& scene = root.gameObject().scene();
  engine::GameObject& cameraObject = scene.CreateObject("Main Camera", &root);
  cameraObject.transform().SetPosition({0, 21, -13});
  cameraObject.transform().LookAt({0, 1.5f, 12.5f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  cameraObject.AddComponent<engine::AudioListener>();  // the blasts and the collector's hum are placed sounds
  cameraObject.AddComponent<CameraShake>();
  camera.SetFieldOfView(55);
  cameraObject.AddComponent<CameraWidthFit>().fieldOfView = 55;  // wider on tall phones
  camera.SetClipPlanes(0.3f, 250);
  camera.SetBackgroundColor(swatch::kSky);
  engine::GameObject& sun = scene.CreateObject("Sun", &root);
  sun.transform().SetRotation(engine::Euler(50, -30, 0));
  auto& light = sun.AddComponent<engine::Light>();
  light.SetColor(engine::ColorFromHex(0xFFF4E0));
  light.SetIntensity(1.0f);
  light.SetShadowStrength(0.7f);
  return BuildFollowCamera(cameraObject);
}

namespace {

void BuildGameScene(engine::GameObject& root, const GameSceneSettings& settings) {
  // Held back: nothing wakes until the loader activates the scene.
  root.SetActive(false);
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::Of(root.scene().engine())) ConfigureGamePhysics(*world);
  CameraThirdPerson& followCamera = BuildCameraAndSun(root.transform());
  engine::Scene& scene = root.scene();
  // The data manager comes first, so the records are loaded when the game core wakes.
  engine::GameObject& data = scene.CreateObject("GameData", &root.transform());
  content::items::ConfigurePoolController(
      scene.CreateObject("PoolController", &root.transform()).AddComponent<PoolSystem::PoolController>());
  content::effects::AddEffectServices(root.transform());
  data.AddComponent<Zolvane>();
  data.AddComponent<GameData>().ClearUserData = settings.clearUserData;
  // The interface comes before the game core, which initialises it when it starts.
  ui::BuildGameUI(scene, &root.transform());
  // The tutorial is found by the game core once the first level's intro has played.
  engine::GameObject& tutorial = scene.CreateObject("TutorialController", &root.transform());
  tutorial.AddComponent<TutorialController>().Configure(
      {.arrowPointerPrefab = scene.engine().blueprints().Find(kArrowPointerName),
       .skip = settings.skipTutorial,
       .step = settings.tutorialStep});
  engine::GameObject& core = scene.CreateObject("GameCore", &root.transform());
  core.AddComponent<MainCore>();
  GameCore::Setup setup;
  setup.sceneLoaderPrefab = scene.engine().blueprints().Find(kLoadSceneName);
  setup.levelsData = &settings.config->levelsData;
  setup.playerPrefab = scene.engine().blueprints().Find("Player");
  setup.SpritesData = &settings.config->SpritesData;
  setup.GameConfig = &settings.config->GameConfig;
  setup.DebugLevel = settings.debugLevel.has_value();
  setup.debugLevelNumber = settings.debugLevel.value_or(1);
  GameCore& gameCore = core.AddComponent<GameCore>();
  gameCore.Configure(setup);
  if (settings.creative) {
    scene.CreateObject("CreativeManager", &root.transform()).AddComponent<CreativeManager>().CustomExplosionType =
        ItemSystem::ExplosiveType::Level1;
  }
  gameCore.Camera = &followCamera;
}

}  // namespace

// Knocked-off pieces (default layer) fall through the debris lying about (collectable layer): the
// pieces shrink away within seconds, and thousands of contacts with the debris under a collapsing
// house would cost more than the rest of the frame.
void ConfigureGamePhysics(engine::PhysicsWorld& world) {
  world.IgnoreLayerCollision(Layers::Default, Layers::Collectable);
}

void RegisterSceneBlueprints(engine::BlueprintLibrary& library, const GameSceneSettings& settings) {
  ui::RegisterGameUiBlueprints(library);
  RegisterGuideBlueprints(library);
  library.Register(kLoadSceneName, BuildLoadScene);
  // The settings are captured by value, since the scene may be built long after the caller's
  // struct is gone. The config inside is still a bare pointer, so the copy does not keep the
  // assets alive.
  library.Register(kGameSceneName, [settings](engine::GameObject& root) { BuildGameScene(root, settings); });
}

}  // namespace content
