#include "game/core/scene_loader.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/game_core.h"
#include "game/world/level.h"

namespace {
constexpr float kLoadedShare = 0.3f;      // of the bar, for loading the game scene
constexpr float kActivationPoint = 0.9f;  // load progress at which the scene waits for activation
}  // namespace

engine::Ref<SceneLoader> SceneLoader::_Instance;

void SceneLoader::Awake() {
  UpdateLoading(0);
  if (_Instance) {
    scene().Destroy(gameObject());
    return;
  }
  _Instance = this;
  // Out from under the loading scene, so unloading it leaves the loader and its screen.
  transform().SetParent(nullptr);
}

void SceneLoader::Start() {
  if (ignoreSceneLoading) {
    progress = kLoadedShare;
    return;
  }
  StartRoutine(*this, LoadingRoutine());
  StartRoutine(*this, WarmUpGameSceneDrawing());
}

void SceneLoader::UpdateLoading(float value) {
  if (loadScreen.loadingFill) loadScreen.loadingFill->SetFillAmount(value);
}

engine::Routine SceneLoader::LoadingRoutine() {
  co_await engine::WaitSeconds(0.2f);
  // The game scene is built held back: its root stays inactive until activation is allowed.
  engine::GameObject* gameScene = scene().Instantiate(kGameSceneName);
  const float loaded = gameScene ? kActivationPoint : 0;
  while (loaded < kActivationPoint) {
    progress = kLoadedShare * loaded;
    UpdateLoading(progress);
    co_await engine::WaitFrame{};
  }
  progress = kLoadedShare;
  UpdateLoading(progress);
  if (engine::GameObject* loadScene = scene().Find(kLoadSceneName)) scene().Destroy(*loadScene);
  gameScene->SetActive(true);
  co_await engine::WaitFrame{};
  StartRoutine(*this, FinishWhenLevelStands());
}

// The loading screen waits anyway: once it is on screen, the renderer draws what the game scene's
// first frame draws (lit surfaces, the pads' see-through unlit fills) in stand-ins, so that frame
// does not compile a software driver's programs itself.
engine::Routine SceneLoader::WarmUpGameSceneDrawing() {
  co_await engine::WaitFrame{};
  engine::Renderer* renderer = scene().engine().GetSystem<engine::Renderer>();
  if (!renderer) co_return;
  const engine::Material lit;
  engine::Material seeThrough;
  seeThrough.SetShading(engine::Shading::Unlit);
  seeThrough.SetBlendMode(engine::BlendMode::Transparent);
  const engine::Material* materials[] = {&lit, &seeThrough};
  renderer->WarmUp(materials);
}

// The rest of the bar belongs to the first level: once it stands the screen goes, also when its
// intro is about to play, which the player is meant to watch.
engine::Routine SceneLoader::FinishWhenLevelStands() {
  co_await engine::WaitUntil([] {
    const GameCore* core = GameCore::Instance();
    return core && (core->isSaveDataLoaded || (core->Level && core->Level->IsIntro()));
  });
  UpdateLoading(1);
  FadeDestroy();
}

void SceneLoader::FadeDestroy() {
  if (loadScreen.logo) loadScreen.logo->SetActive(false);
  if (loadScreen.loadingBar) loadScreen.loadingBar->SetActive(false);
  if (!loadScreen.background) {
    scene().Destroy(gameObject());
    return;
  }
  engine::UiTweens::Color(*loadScreen.background, {1, 1, 1, 0}, 0.5f)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self = engine::Ref<SceneLoader>(this)] {
        if (SceneLoader* loader = self.Get()) loader->scene().Destroy(loader->gameObject());
      });
}
