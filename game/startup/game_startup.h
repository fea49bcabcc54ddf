#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "game/config/config_assets.h"

struct StartupOptions {
  bool clearUserData = false;  // start over: the three save records are reset, nothing else
  std::filesystem::path assetsFolder = AssetsFolder();
};

// What the game keeps for the whole run once it has started.
struct GameSession {
  ConfigAssets config;
};

// Loads the configuration assets, starts the analytics stand-in and puts the data manager into the
// scene, which loads (or creates) the three save records at once; ending the run saves them.
// Returns null, after logging why, when the configuration cannot be loaded; no record is touched then.
std::unique_ptr<GameSession> StartGame(engine::Engine& engine, const StartupOptions& options);
