#pragma once

#include "game/config/config_assets.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class GameCore;
class GameUI;

// The game scene the interface benchmarks measure in: the game's data, its whole UI and a GameCore
// without levels, read from the real configuration.
struct GameUiScene {
  // Builds the scene under an inactive root, so the caller adds what it measures before the
  // root is activated and everything wakes together.
  void Build(engine::Engine& engine);

  ConfigAssets config;
  LevelsDataSO noLevels;
  engine::GameObject* root = nullptr;
  GameUI* ui = nullptr;
  GameCore* core = nullptr;
};
