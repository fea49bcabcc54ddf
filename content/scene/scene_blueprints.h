#pragma once

#include <optional>

#include "game/config/config_assets.h"

namespace engine {
class BlueprintLibrary;
class PhysicsWorld;
class Transform;
}  // namespace engine

class CameraThirdPerson;

namespace content {

struct GameSceneSettings {
  const ConfigAssets* config = nullptr;  // kept by the caller for the whole run
  bool clearUserData = false;
  std::optional<int> debugLevel;  // builds this level file instead of the saved location
  bool creative = false;          // the scene gets the explosion-staging tool
  bool skipTutorial = false;      // the tutorial's developer switches (TutorialController::Setup)
  int tutorialStep = -1;
};

// "LoadScene": the loading screen and its SceneLoader. "GameScene": camera, sun, the data manager
// and the game core; it is built held back (its root inactive) until the loader activates it.
void RegisterSceneBlueprints(engine::BlueprintLibrary& library, const GameSceneSettings& settings);

// The game scene's camera over the plot, which follows the player, and its sun, under `root`.
CameraThirdPerson& BuildCameraAndSun(engine::Transform& root);

// The layer pairs the game's physics leaves out; the game scene applies it when it is built.
void ConfigureGamePhysics(engine::PhysicsWorld& world);

}  // namespace content
