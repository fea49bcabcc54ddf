#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "content/level/level_file.h"
#include "engine/core/engine.h"
#include "game/config/config_assets.h"

struct StartupOptions {
  bool clearUserData = false;  // start over: the three save records are reset, nothing else
  std::optional<int> level;    // build this level file instead of the saved location
  bool creative = false;       // the explosion-staging keys (A drops, D fires) are on
  bool skipTutorial = false;   // the tutorial's developer switches: store it as skipped,
  int tutorialStep = -1;       // or start it at this step when 0 or more
  std::filesystem::path assetsFolder = AssetsFolder();
};

// What the game keeps for the whole run once it has started.
struct GameSession {
  ConfigAssets config;
  std::vector<content::LevelFile> levels;
};

// Loads the configuration assets and every level file, starts the analytics stand-in, registers the
// scenes and levels and opens the loading scene, which builds the game scene: its data manager
// loads (or creates) the three save records and its game core builds the mission of the saved
// location. Returns null, after logging why, when the configuration or a level file cannot be
// loaded; no record is touched then.
std::unique_ptr<GameSession> StartGame(engine::Engine& engine, const StartupOptions& options);
