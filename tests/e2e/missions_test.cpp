// The missions through the real binary: each level file builds, a half-demolished mission comes
// back as it was saved, and a broken level file stops the game before any record is touched.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/image_file.h"
#include "engine/render/window.h"
#include "game/data/level_data.h"
#include "game/data/record_json.h"
#include "game/data/user_data.h"
#include "tests/e2e/scratch_folder_test.h"
#include "tests/picture_test_skip.h"

namespace {
namespace fs = std::filesystem;

class Missions : public blastyard::testing::ScratchFolderTest {
 protected:
  Missions() : ScratchFolderTest("missions") {}

  int Run(const std::string& arguments, const std::string& environment = "") const {
    const std::string command = environment + " '" BLASTYARD_BINARY "' --data-dir '" + folder.string() + "' " +
                                arguments + " > '" + (folder / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() const { return engine::ReadFile(folder / "log.txt").value_or(""); }
  // A --level N run keeps its level state only where N is the saved location.
  void SaveLocation(int n) const {
    UserData user;
    user.level = user.location = n;
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "data" / "USER_DATA.json", ToJson(user)));
  }
  LevelJSON SavedLevel() const {
    auto parsed = ParseRecord<LevelData>(engine::ReadFile(folder / "data" / "LEVEL_DATA.json").value_or(""));
    EXPECT_TRUE(parsed.record) << parsed.error;
    return parsed.record.value_or(LevelData{}).level;
  }
  static int Countable(const LevelJSON& level) {
    int count = static_cast<int>(level.absolute.size());
    for (const DestructibleJSON& part : level.partial) count += static_cast<int>(part.pieceStates.size());
    return count;
  }
};

TEST_F(Missions, EveryMissionBuildsWithItsHouseStandingAndTheyGrowFromAboutEightyToOverFiveHundredPieces) {
  int previous = 0;
  for (int n = 1; n <= 5; ++n) {
    fs::remove_all(folder / "data");
    SaveLocation(n);
    ASSERT_EQ(Run("--headless --frames 60 --level " + std::to_string(n)), 0) << Log();
    EXPECT_NE(Log().find("GameCore : LoadLevel : level_" + std::to_string(n) + ".json"), std::string::npos);
    const LevelJSON saved = SavedLevel();
    const int pieces = Countable(saved);
    for (const DestructibleJSON& part : saved.partial) {
      for (const int state : part.pieceStates) EXPECT_EQ(state, 0) << "mission " << n << " starts whole";
    }
    EXPECT_GT(pieces, previous) << "mission " << n;
    if (n == 1) {
      EXPECT_GE(pieces, 70);
      EXPECT_LE(pieces, 110);
    }
    if (n == 5) {
      EXPECT_GE(pieces, 500);
    }
    previous = pieces;
  }
}

TEST_F(Missions, AHalfDemolishedMissionComesBackWithTheSamePiecesGoneAndItsDebrisWhereItLay) {
  SaveLocation(2);
  ASSERT_EQ(Run("--headless --frames 60 --level 2"), 0) << Log();
  LevelData record;
  record.level = SavedLevel();
  record.level.intro = 1;
  auto& states = record.level.partial.at(0).pieceStates;
  for (std::size_t i = 0; i < states.size(); i += 2) states[i] = 1;
  record.level.absolute.at(1).destroyed = 1;
  record.level.items = {{2, 0, 1.5f, 0, 6.25f, 30}, {3, 0, -2, 0, 7.5f, 300}, {4, 0, 4, 0, 5, 0}};
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "data" / "LEVEL_DATA.json", ToJson(record)));

  ASSERT_EQ(Run("--headless --frames 60 --level 2"), 0) << Log();
  const LevelJSON again = SavedLevel();
  EXPECT_EQ(again.partial.at(0).pieceStates, states);
  EXPECT_EQ(again.absolute.at(0).destroyed, 0);
  EXPECT_EQ(again.absolute.at(1).destroyed, 1);
  EXPECT_EQ(again.intro, 1);
  ASSERT_EQ(again.items.size(), record.level.items.size()) << "the loose debris lies where it was";
  for (std::size_t i = 0; i < again.items.size(); ++i) {
    EXPECT_EQ(again.items[i].type, record.level.items[i].type) << i;
    EXPECT_NEAR(again.items[i].x, record.level.items[i].x, 1e-4f) << i;
    EXPECT_NEAR(again.items[i].z, record.level.items[i].z, 1e-4f) << i;
    EXPECT_NEAR(again.items[i].angle, record.level.items[i].angle, 1e-3f) << i;
  }
}

TEST_F(Missions, ALevelFileWithAMissingOrWrongMemberStopsTheGameBeforeAnyRecordIsTouched) {
  struct Case {
    const char* name;
    std::string from;
    std::string to;
    const char* message;
  };
  const Case cases[] = {
      {"missing", R"("houseSize": 1,)", "", "level_1.json: houseSize is missing"},
      {"wrong type", R"("houseSize": 1,)", R"("houseSize": "big",)",
       "level_1.json: houseSize should be a 32-bit integer"},
      {"out of range", R"("houseSize": 1,)", R"("houseSize": 7,)", "level_1.json: houseSize should be 1, 2 or 3"},
      {"bad resource", R"("resource": "Wood")", R"("resource": "Gold")",
       "level_1.json: destructibles[0].resource should be one of"},
      {"unknown station", R"("type": "CleanerObject")", R"("type": "VacuumObject")",
       "level_1.json: stations[2].type should be one of"},
      {"no next-mission station", R"("type": "NextLevelObject")", R"("type": "SellObject")",
       "level_1.json: stations holds no \"NextLevelObject\""},
  };
  const fs::path assets = folder / "assets";
  fs::copy(BLASTYARD_ASSETS_DIR, assets, fs::copy_options::recursive);
  const std::string original = engine::ReadFile(assets / "levels" / "level_1.json").value();
  for (const Case& c : cases) {
    std::string broken = original;
    const std::size_t at = broken.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.name;
    broken.replace(at, c.from.size(), c.to);
    ASSERT_TRUE(engine::WriteFileAtomic(assets / "levels" / "level_1.json", broken));
    EXPECT_EQ(Run("--headless --frames 60", "BLASTYARD_ASSETS='" + assets.string() + "'"), 1) << c.name;
    EXPECT_FALSE(fs::exists(folder / "data")) << c.name;
    EXPECT_NE(Log().find(c.message), std::string::npos) << c.name << ": " << Log();
  }
}

// A damaged font crashed the game inside the TrueType reader before the first frame.
TEST_F(Missions, ADamagedFontStopsTheGameNamingTheFileBeforeAnyRecordIsTouched) {
  const fs::path assets = folder / "assets";
  fs::copy(BLASTYARD_ASSETS_DIR, assets, fs::copy_options::recursive);
  const fs::path font = assets / "fonts" / "DejaVuSans-Bold.ttf";
  fs::resize_file(font, fs::file_size(font) / 2);
  EXPECT_EQ(Run("--headless --frames 60", "BLASTYARD_ASSETS='" + assets.string() + "'"), 1);
  EXPECT_FALSE(fs::exists(folder / "data"));
  EXPECT_NE(Log().find(font.string() + " is damaged"), std::string::npos) << Log();
  EXPECT_NE(Log().find("no font to show text with, stopping"), std::string::npos) << Log();
}

TEST_F(Missions, EachMissionIsDrawnWithItsHouseOnThePlot) {
  engine::Log::SetEcho(false);
  if (!engine::Window::Open({.hidden = true}))
    SKIP_PICTURE_TEST_WITHOUT_DISPLAY("no display with OpenGL 3.3 (run under xvfb-run)");
  for (int n = 1; n <= 5; ++n) {
    const fs::path png = folder / ("mission_" + std::to_string(n) + ".png");
    ASSERT_EQ(Run("--fixed-frames --frames 40 --level " + std::to_string(n) + " --screenshot '" + png.string() + "'"),
              0)
        << Log();
    const auto image = engine::ReadImage(png);
    ASSERT_TRUE(image) << n;
    ASSERT_EQ(image->size, glm::ivec2(540, 960));
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
      colours.insert(image->rgba[i] << 16 | image->rgba[i + 1] << 8 | image->rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 100u) << "mission " << n << " is more than a loading screen";
  }
}

}  // namespace
