// Feeds arbitrary text to the configuration reader as one of its four files (the first byte picks
// which), the other three as shipped. A refusal names the file; an accepted set of assets keeps
// the promises the game indexes by: level names are plain file names, the level list and the
// dialogues are not empty, prices are not negative.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/files.h"
#include "fuzz_support.h"
#include "game/config/config_assets.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* kFiles[] = {kGameConfigFile, kSpritesFile, kLevelsFile, kDialoguesFile};

// The shipped files copied into a scratch assets folder, with their texts.
struct ShippedAssets {
  FuzzFolder folder{"config"};
  std::vector<std::string> texts;

  ShippedAssets() {
    for (const char* file : kFiles) {
      const auto text = engine::ReadFile(AssetsFolder() / file);
      if (!text) std::abort();
      texts.push_back(*text);
      if (!engine::WriteFileAtomic(folder.path() / file, *text)) std::abort();
    }
  }
};

bool KeepsItsPromises(const ConfigAssets& assets) {
  if (assets.levelsData.Levels.empty() || assets.dialoguesData.Quotes.empty()) return false;
  for (const std::string& name : assets.levelsData.Levels) {
    if (name.empty() || fs::path(name) != fs::path(name).filename() || name == "." || name == "..") return false;
  }
  for (const auto* table :
       {&assets.GameConfig.UpgradeSpeedData, &assets.GameConfig.UpgradeExplosivesCapacityData,
        &assets.GameConfig.UpgradeCollectorCapacityData, &assets.GameConfig.UpgradeExplosivesPowerData,
        &assets.GameConfig.UpgradeCollectorPowerData}) {
    for (const auto& row : *table) {
      if (row.price < 0) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QuietLog quiet;
  static ShippedAssets shipped;
  if (size == 0) return 0;
  const std::size_t which = data[0] % 4;
  const fs::path file = shipped.folder.path() / kFiles[which];
  if (!engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1))) std::abort();
  try {
    if (!KeepsItsPromises(LoadConfigAssets(shipped.folder.path()))) std::abort();
  } catch (const ConfigError& error) {
    if (std::string_view(error.what()).find(file.string()) != 0) std::abort();  // errors name the file
  }
  if (!engine::WriteFileAtomic(file, shipped.texts[which])) std::abort();
  return 0;
}
