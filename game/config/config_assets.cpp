#include "game/config/config_assets.h"

#include <cstdlib>

#include "engine/platform/files.h"
#include "game/json/member_json.h"

namespace {
namespace fs = std::filesystem;

template <class T>
T Load(const fs::path& folder, const char* file) {
  const fs::path path = folder / file;
  const engine::FileRead read = engine::ReadRegularFile(path, kConfigFileLimit);
  if (!read.ok()) {
    throw ConfigError(path.string() + ": cannot be read (" +
                      (read.status == engine::ReadStatus::Missing ? "no such file" : read.reason) + ")");
  }
  auto parsed = member_json::Parse<T>(read.bytes, {.membersRequired = true, .unknownMembersAreErrors = true});
  if (!parsed.record) throw ConfigError(path.string() + ": " + parsed.error);
  return std::move(*parsed.record);
}

[[noreturn]] void Refuse(const fs::path& folder, const char* file, const std::string& member,
                         const std::string& problem) {
  throw ConfigError((folder / file).string() + ": " + member + " " + problem);
}

void CheckTable(const fs::path& folder, const char* table, const std::vector<GameConfigSO::UpgradeData>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].price < 0) {
      // The index is the 0-based row: a price of -5 in the third speed row is reported as
      // UpgradeSpeedData[2].price, which is upgrade level 3. A price of 0 passes.
      Refuse(folder, kGameConfigFile, std::string(table) + "[" + std::to_string(i) + "].price", "is negative");
    }
  }
}

void Check(const fs::path& folder, const GameConfigSO& config) {
  CheckTable(folder, "UpgradeSpeedData", config.UpgradeSpeedData);
  CheckTable(folder, "UpgradeExplosivesCapacityData", config.UpgradeExplosivesCapacityData);
  CheckTable(folder, "UpgradeCollectorCapacityData", config.UpgradeCollectorCapacityData);
  CheckTable(folder, "UpgradeExplosivesPowerData", config.UpgradeExplosivesPowerData);
  CheckTable(folder, "UpgradeCollectorPowerData", config.UpgradeCollectorPowerData);
}

void Check(const fs::path& folder, SpritesDataSO& sprites) {
  SpritesDataSO::Members(sprites, [&](const char* name, const std::string& icon) {
    if (icon.empty()) Refuse(folder, kSpritesFile, name, "is empty");
  });
}

void Check(const fs::path& folder, const LevelsDataSO& levels) {
  if (levels.Levels.empty()) Refuse(folder, kLevelsFile, "Levels", "lists no level");
  for (std::size_t i = 0; i < levels.Levels.size(); ++i) {
    const fs::path name(levels.Levels[i]);
    // Names only: a level file is always taken from the levels folder itself.
    if (levels.Levels[i].empty() || name != name.filename() || name == "." || name == "..") {
      Refuse(folder, kLevelsFile, "Levels[" + std::to_string(i) + "]", "is not a plain file name");
    }
  }
}

void Check(const fs::path& folder, const DialoguesDataSO& dialogues) {
  if (dialogues.Quotes.empty()) Refuse(folder, kDialoguesFile, "Quotes", "holds no dialogue");
}

}  // namespace

ConfigAssets LoadConfigAssets(const fs::path& assetsFolder) {
  ConfigAssets assets{Load<GameConfigSO>(assetsFolder, kGameConfigFile),
                      Load<SpritesDataSO>(assetsFolder, kSpritesFile), Load<LevelsDataSO>(assetsFolder, kLevelsFile),
                      Load<DialoguesDataSO>(assetsFolder, kDialoguesFile)};
  Check(assetsFolder, assets.GameConfig);
  Check(assetsFolder, assets.SpritesData);
  Check(assetsFolder, assets.levelsData);
  Check(assetsFolder, assets.dialoguesData);
  return assets;
}

fs::path AssetsFolder() {
  // A variable that is set but empty counts as not set.
  if (const char* folder = std::getenv("BLASTYARD_ASSETS"); folder && *folder) return folder;
  return BLASTYARD_ASSETS_DIR;
}
