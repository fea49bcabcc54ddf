#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "game/config/dialogues_data_so.h"
#include "game/config/game_config_so.h"
#include "game/config/levels_data_so.h"
#include "game/config/sprites_data_so.h"

// A configuration asset that is missing or malformed; the message names the file and the member.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The configuration assets, loaded once at start and read-only afterwards.
struct ConfigAssets {
  GameConfigSO GameConfig;
  SpritesDataSO SpritesData;
  LevelsDataSO levelsData;
  DialoguesDataSO dialoguesData;
};

// Where each asset lives inside the assets folder.
inline constexpr const char* kGameConfigFile = "config/game_config.json";
inline constexpr const char* kSpritesFile = "config/sprites.json";
inline constexpr const char* kLevelsFile = "config/levels.json";
inline constexpr const char* kDialoguesFile = "config/dialogues.json";

// The largest configuration file read; the shipped ones are a few kilobytes.
inline constexpr std::size_t kConfigFileLimit = std::size_t{4} << 20;

// Reads and checks every asset under `assetsFolder`; throws ConfigError on the first problem.
// Every member must be present and of its type, unknown members are refused (they are typos),
// prices are not negative, icon and level names are not empty, level names are plain file names,
// and the level list and the dialogues have at least one entry (both are indexed cyclically).
ConfigAssets LoadConfigAssets(const std::filesystem::path& assetsFolder);

// The assets folder: $BLASTYARD_ASSETS when set, else the source tree's assets folder recorded
// when the build was configured.
std::filesystem::path AssetsFolder();
