#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/files.h"
#include "game/config/config_assets.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

TEST(ConfigAssets, TheShippedAssetsLoad) {
  const ConfigAssets assets = LoadConfigAssets(AssetsFolder());
  EXPECT_EQ(assets.GameConfig.UpgradeSpeedData.at(0).value, 0.5f);
  // Every step of an upgrade does more and costs more than the one before: a step that repeats
  // its predecessor's effect is money for nothing.
  const GameConfigSO& config = assets.GameConfig;
  for (const auto& [name, table] : {std::pair{"speed", &config.UpgradeSpeedData},
                                    std::pair{"explosives capacity", &config.UpgradeExplosivesCapacityData},
                                    std::pair{"collector capacity", &config.UpgradeCollectorCapacityData},
                                    std::pair{"explosion power", &config.UpgradeExplosivesPowerData},
                                    std::pair{"collector power", &config.UpgradeCollectorPowerData}}) {
    for (std::size_t i = 1; i < table->size(); ++i) {
      EXPECT_GT((*table)[i].value, (*table)[i - 1].value) << name << " step " << i;
      EXPECT_GT((*table)[i].price, (*table)[i - 1].price) << name << " step " << i;
    }
  }
  // The power tables hold whole grades of five levels.
  EXPECT_EQ(assets.GameConfig.UpgradeExplosivesPowerData.size() % 5, 0u);
  EXPECT_EQ(assets.GameConfig.UpgradeCollectorPowerData.size() % 5, 0u);
  EXPECT_EQ(assets.SpritesData.NextLevel, "next_mission");
  EXPECT_EQ(assets.SpritesData.UpgradeCleanerPower, "upgrade_cleaner_power");
  EXPECT_FALSE(assets.levelsData.Levels.empty());
  EXPECT_FALSE(assets.dialoguesData.Quotes.at(0).quotesA.empty());
}

// A copy of the shipped assets with one file changed.
class BrokenAsset : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's folder. Leftovers
  // of an earlier process with the same id are removed before the copy.
  BrokenAsset() : folder(fs::temp_directory_path() / ("blastyard-config-" + std::to_string(::getpid()))) {
    fs::remove_all(folder);
    fs::create_directories(folder / "config");
    fs::copy(AssetsFolder() / "config", folder / "config", fs::copy_options::recursive);
  }
  ~BrokenAsset() override { fs::remove_all(folder); }

  json ReadAsset(const char* file) { return json::parse(engine::ReadFile(folder / file).value()); }
  void WriteAsset(const char* file, const std::string& text) {
    ASSERT_TRUE(engine::WriteFileAtomic(folder / file, text));
  }

  fs::path folder;
};

// Each change: the file, what to do to it, and the text the error must hold.
const char* const kChanges[][3] = {
    {kSpritesFile, "delete", "config/sprites.json: cannot be read (no such file)"},
    {kSpritesFile, "folder", "config/sprites.json: cannot be read (a folder, not a file)"},
    {kDialoguesFile, "fifo", "config/dialogues.json: cannot be read (not a regular file)"},
    {kLevelsFile, "text:{\"Levels\":[", "config/levels.json: not valid JSON"},
    {kGameConfigFile, "erase:HideJoystick", "config/game_config.json: HideJoystick is missing"},
    {kGameConfigFile, "set:HideJoystik=true", "config/game_config.json: HideJoystik is not a known member"},
    {kGameConfigFile, "price:UpgradeSpeedData=\"ten\"",
     "config/game_config.json: UpgradeSpeedData[1].price should be a 32-bit integer"},
    {kGameConfigFile, "price:UpgradeCollectorPowerData=-5",
     "config/game_config.json: UpgradeCollectorPowerData[1].price is negative"},
    {kGameConfigFile, "set:HideTriggers=1", "config/game_config.json: HideTriggers should be true or false"},
    {kSpritesFile, "set:Sell=\"\"", "config/sprites.json: Sell is empty"},
    {kLevelsFile, "set:Levels=[]", "config/levels.json: Levels lists no level"},
    {kLevelsFile, "set:Levels=[\"level_1.json\",\"../../etc/passwd\"]",
     "config/levels.json: Levels[1] is not a plain file name"},
    {kDialoguesFile, "set:Quotes=[]", "config/dialogues.json: Quotes holds no dialogue"},
    {kDialoguesFile, "set:Quotes=[{\"quotesA\":[\"Hi\"]}]", "config/dialogues.json: Quotes[0].quotesB is missing"},
};

TEST_F(BrokenAsset, IsAnErrorNamingTheFileAndTheMember) {
  for (const auto& [file, change, expected] : kChanges) {
    SCOPED_TRACE(std::string(file) + " " + change);
    fs::remove_all(folder / "config");
    fs::copy(AssetsFolder() / "config", folder / "config", fs::copy_options::recursive);
    const std::string how(change);
    const std::string what = how.substr(how.find(':') + 1);
    if (how == "delete" || how == "folder" || how == "fifo") {
      fs::remove(folder / file);
      if (how == "folder") fs::create_directories(folder / file);
      if (how == "fifo") {
        ASSERT_EQ(::mkfifo((folder / file).c_str(), 0600), 0);
      }
    } else if (how.starts_with("text:")) {
      WriteAsset(file, what);
    } else if (how.starts_with("erase:")) {
      json asset = ReadAsset(file);
      asset.erase(what);
      WriteAsset(file, asset.dump());
    } else {
      json asset = ReadAsset(file);
      const std::string member = what.substr(0, what.find('='));
      const json value = json::parse(what.substr(what.find('=') + 1));
      if (how.starts_with("price:"))
        asset[member][1]["price"] = value;
      else
        asset[member] = value;
      WriteAsset(file, asset.dump());
    }
    try {
      LoadConfigAssets(folder);
      ADD_FAILURE() << "loaded";
    } catch (const ConfigError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
}

TEST_F(BrokenAsset, AnEmptyUpgradeTableIsAllowed) {
  json asset = ReadAsset(kGameConfigFile);
  // Has to be an explicit array, since a default json value would be written as null.
  asset["UpgradeSpeedData"] = json::array();
  WriteAsset(kGameConfigFile, asset.dump());
  EXPECT_TRUE(LoadConfigAssets(folder).GameConfig.UpgradeSpeedData.empty());
}

}  // namespace
