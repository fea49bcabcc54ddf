#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routines.h"

namespace engine {
class Image;
}

// The loading scene's driver: shows the loading screen while the game scene is built behind it,
// reports the first 30 % of the bar, lets the game scene become active and removes the loading scene.
// It survives into the game scene and fades away once the first level stands.
class SceneLoader : public engine::Component {
 public:
  // The loading screen, as the loading scene builds it.
  struct LoadScreen {
    engine::Image* background = nullptr;
    engine::GameObject* logo = nullptr;
    engine::GameObject* loadingBar = nullptr;
    engine::Image* loadingFill = nullptr;
  };

  static SceneLoader* Instance() { return _Instance.Get(); }

  float progress = 0;
  bool ignoreSceneLoading = false;

  void SetLoadScreen(const LoadScreen& screen) { loadScreen = screen; }

  void Awake() override;
  void Start() override;

  void UpdateLoading(float value);
  void FadeDestroy();

 private:
  engine::Routine LoadingRoutine();
  engine::Routine WarmUpGameSceneDrawing();
  engine::Routine FinishWhenLevelStands();

  static engine::Ref<SceneLoader> _Instance;
  LoadScreen loadScreen;
};

// Scene names, as the loading scene and the game scene blueprints are registered.
inline constexpr const char* kLoadSceneName = "LoadScene";
inline constexpr const char* kGameSceneName = "GameScene";
