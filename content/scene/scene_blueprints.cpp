#include "content/scene/scene_blueprints.h"

#include "content/effects/effect_blueprints.h"
#include "engine/core/blueprint.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_core.h"
#include "game/core/main_core.h"
#include "game/core/scene_loader.h"
#include "game/data/game_data.h"
#include "game/data/zolvane.h"
#include "game/pools/pool_controller.h"

namespace content {
namespace {

engine::Image& Box(engine::Transform& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                   glm::vec2 position, glm::vec2 size, glm::vec4 color) {
  engine::GameObject& object = parent.gameObject().scene().CreateObject(name, &parent);
  engine::RectTransform& rect = engine::RequireRectTransform(object);
  rect.SetLayout(anchorMin, anchorMax, {0.5f, 0.5f}, position, size);
  auto& image = object.AddComponent<engine::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

void BuildLoadScene(engine::GameObject& root) {
  engine::GameObject& loader = root.scene().CreateObject("SceneLoader", &root.transform());
  auto& canvas = loader.AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(100);
  engine::Transform& screen = loader.transform();
  SceneLoader::LoadScreen view;
  view.background = &Box(screen, "Background", {0, 0}, {1, 1}, {0, 0}, {0, 0}, engine::ColorFromHex(0x4FB3FF));
  engine::Image& logo = Box(screen, "Logo", {0.5f, 0.6f}, {0.5f, 0.6f}, {0, 0}, {560, 220}, engine::ColorFromHex(0xFFD23F));
  Box(logo.transform(), "Band", {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 60}, engine::ColorFromHex(0xFF7A45));
  view.logo = &logo.gameObject();
  engine::Image& bar = Box(screen, "LoadingBar", {0.5f, 0.25f}, {0.5f, 0.25f}, {0, 0}, {720, 56}, engine::ColorFromHex(0x1F3B5C));
  view.loadingBar = &bar.gameObject();
  engine::Image& fill = Box(bar.transform(), "Fill", {0, 0}, {1, 1}, {0, 0}, {-12, -12}, engine::ColorFromHex(0x7CFC8A));
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  view.loadingFill = &fill;
  loader.SetActive(false);
  loader.AddComponent<SceneLoader>().SetLoadScreen(view);
  loader.SetActive(true);
}

void BuildCameraAndSun(engine::Transform& root) {
  engine::Scene& scene = root.gameObject().scene();
  engine::GameObject& cameraObject = scene.CreateObject("Main Camera", &root);
  cameraObject.transform().SetPosition({0, 24, -12});
  cameraObject.transform().LookAt({0, 0, 10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetFieldOfView(55);
  camera.SetClipPlanes(0.3f, 250);
  camera.SetBackgroundColor(engine::ColorFromHex(0xBFE6FF));
  engine::GameObject& sun = scene.CreateObject("Sun", &root);
  sun.transform().SetRotation(engine::Euler(50, -30, 0));
  auto& light = sun.AddComponent<engine::Light>();
  light.SetColor(engine::ColorFromHex(0xFFF4E0));
  light.SetIntensity(1.0f);
  light.SetShadowStrength(0.6f);
}

void BuildGameScene(engine::GameObject& root, const GameSceneSettings& settings) {
  // Held back: nothing wakes until the loader activates the scene.
  root.SetActive(false);
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::Of(root.scene().engine())) ConfigureGamePhysics(*world);
  BuildCameraAndSun(root.transform());
  engine::Scene& scene = root.scene();
  // The data manager comes first, so the records are loaded when the game core wakes.
  engine::GameObject& data = scene.CreateObject("GameData", &root.transform());
  scene.CreateObject("PoolController", &root.transform()).AddComponent<PoolSystem::PoolController>();
  content::effects::AddEffectServices(root.transform());
  data.AddComponent<Zolvane>();
  data.AddComponent<GameData>().ClearUserData = settings.clearUserData;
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
  core.AddComponent<GameCore>().Configure(setup);
}

}  // namespace

// Knocked-off pieces (default layer) fall through the debris lying about (collectable layer): the
// pieces shrink away within seconds, and thousands of contacts with the debris under a collapsing
// house would cost more than the rest of the frame.
void ConfigureGamePhysics(engine::PhysicsWorld& world) { world.IgnoreLayerCollision(0, 12); }

void RegisterSceneBlueprints(engine::BlueprintLibrary& library, const GameSceneSettings& settings) {
  library.Register(kLoadSceneName, BuildLoadScene);
  library.Register(kGameSceneName, [settings](engine::GameObject& root) { BuildGameScene(root, settings); });
}

}  // namespace content
