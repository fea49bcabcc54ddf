#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "content/level/level_file.h"
#include "game/config/config_assets.h"

namespace {

// Returns a reference into the given level, so a change made through it alters the level that is
// then checked.
content::HouseFile& FirstHouse(content::LevelFile& level) {
  for (content::DestructibleFile& part : level.destructibles) {
    if (part.look == "house") return part.house;
  }
  throw std::logic_error("level_1.json has no house");
}

// Sizes that would cut a house into millions of pieces (a mission that never finishes loading),
// and tower parts that cannot stand, are refused with the member named, like any other wrong value.
TEST(LevelFile, AHouseTooBigOrOfTooSmallBricksIsRefused) {
  struct Case {
    const char* member;
    std::function<void(content::HouseFile&)> change;
  };
  const Case cases[] = {
      {"house.footprint should hold numbers from 2 to 30",
       [](auto& h) {
         h.footprint = {100000, 5};
       }},
      {"house.footprint should hold numbers from 2 to 30",
       [](auto& h) {
         h.footprint = {5, 0.5f};
       }},
      {"house.storeyHeight should hold numbers from 1.5 to 6", [](auto& h) { h.storeyHeight = 1e30f; }},
      {"house wall and floor thicknesses should hold numbers from 0.05 to 1", [](auto& h) { h.wallThickness = 3; }},
      {"house.unit should hold numbers from 0.2 to 4",
       [](auto& h) {
         h.unit = {0.0001f, 0.5f};
       }},
      {"house.tile should hold numbers from 0.3 to 4",
       [](auto& h) {
         h.tile = {1.2f, 1e-6f};
       }},
      {"house.taper should hold numbers from 0 to 1", [](auto& h) { h.taper = -0.5f; }},
      {"house.taper leaves the top storey no room inside its walls",
       [](auto& h) {
         h.footprint = {4, 6};
         h.storeys = 3;
         h.taper = 0.9f;
       }},
      {"house.steeple should hold numbers from 0 to 12", [](auto& h) { h.steeple = 1e9f; }},
      {"house.steeple and a chimney cannot share the roof",
       [](auto& h) {
         h.steeple = 3;
         h.chimney = true;
       }},
      {"house.dock should hold 2 numbers", [](auto& h) { h.dock = {2}; }},
      {"house.dock depth should hold numbers from 1 to 6",
       [](auto& h) {
         h.dock = {40, 1};
       }},
      {"house.dock height should hold numbers from 0.3 to 1.6",
       [](auto& h) {
         h.dock = {2, 0};
       }},
      {"house.dock and a porch cannot both stand at the front",
       [](auto& h) {
         h.dock = {2, 1};
         h.porch = true;
       }},
  };
  const auto path = AssetsFolder() / "levels" / "level_1.json";
  const content::LevelFile shipped = content::LoadLevelFile(path);
  for (const Case& c : cases) {
    content::LevelFile level = shipped;
    c.change(FirstHouse(level));
    try {
      content::CheckLevelFile(level, path);
      ADD_FAILURE() << c.member << ": accepted";
    } catch (const content::LevelFileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.member), std::string::npos) << error.what();
    }
  }
}

content::DestructibleFile& FirstOfLook(content::LevelFile& level, const std::string& look) {
  for (content::DestructibleFile& part : level.destructibles) {
    if (part.look == look) return part;
  }
  throw std::logic_error("level_1.json has no " + look);
}

// A level that would load for minutes, fill the memory or never let the mission end is refused
// at load, the file and the member named, like any other wrong value.
TEST(LevelFile, SizesCountsAndStationsThatCannotBePlayedAreRefused) {
  struct Case {
    const char* message;
    std::function<void(content::LevelFile&)> change;
  };
  const Case cases[] = {
      {"destructibles[1].size should hold numbers from 0.1 to 30",
       [](auto& l) {
         FirstOfLook(l, "fence").size = {1e9f, 1e9f, 1e9f};
       }},
      {"stations holds 10000 stations, it should hold 1 to 32",
       [](auto& l) { l.stations.resize(10000, l.stations.front()); }},
      {"stations holds 0 stations, it should hold 1 to 32", [](auto& l) { l.stations.clear(); }},
      {"stations[2].unlocked should be true: the mission's money is earned at this station",
       [](auto& l) {
         l.stations[2].unlocked = false;
         l.stations[2].unlockPrice = 60;
       }},
      {"stations[2].type should be one of \"ExplosivesObject\"", [](auto& l) { l.stations[2].type = "SellPoint"; }},
      {"stations holds no \"NextLevelObject\" (the next-mission station)",
       [](auto& l) {
         std::erase_if(l.stations, [](const content::StationFile& s) { return s.type == "NextLevelObject"; });
       }},
      {"destructibles[0].pieces holds 1000000 pieces, it should hold 1 to 2000",
       [](auto& l) {
         l.destructibles[0].look = "pieces";
         l.destructibles[0].pieces.resize(1000000, {{0, 0, 0}, {1, 1, 1}, 0});
       }},
      {"destructibles holds 17 destructibles, it should hold 1 to 16",
       [](auto& l) { l.destructibles.resize(17, l.destructibles.back()); }},
      {"decorations holds 501 decorations, it should hold 0 to 500",
       [](auto& l) { l.decorations.resize(501, l.decorations.front()); }},
      {"house.openings holds 65 openings, it should hold 0 to 64",
       [](auto& l) { FirstHouse(l).openings.resize(65, FirstHouse(l).openings.front()); }},
      {"stations[0].position should hold numbers from -500 to 500",
       [](auto& l) {
         l.stations[0].position = {0, 0, 3e38f};
       }},
      {"plotSize should hold numbers from 2 to 200",
       [](auto& l) {
         l.plotSize = {1e9f, 20};
       }},
      {"decorations[0].size should hold numbers from 0.01 to 1000",
       [](auto& l) {
         l.decorations[0].size = {1e7f, 1, 1};
       }},
  };
  const auto path = AssetsFolder() / "levels" / "level_1.json";
  const content::LevelFile shipped = content::LoadLevelFile(path);
  for (const Case& c : cases) {
    content::LevelFile level = shipped;
    c.change(level);
    try {
      content::CheckLevelFile(level, path);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const content::LevelFileError& error) {
      EXPECT_NE(std::string(error.what()).find(path.string() + ": "), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(LevelFile, EveryShippedLevelPassesItsCheck) {
  for (const std::string& name : LoadConfigAssets(AssetsFolder()).levelsData.Levels) {
    EXPECT_NO_THROW(content::LoadLevelFile(AssetsFolder() / "levels" / name)) << name;
  }
}

// Only a regular file below the size limit is read: a folder or a FIFO in the level's place (a
// FIFO blocked the game for ever) is refused with the reason.
TEST(LevelFile, WhatIsNotARegularFileOrIsTooLargeIsRefusedWithTheReason) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "level_files";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "folder.json");
  ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);
  std::ofstream(folder / "huge.json").close();
  std::filesystem::resize_file(folder / "huge.json", content::kLevelFileLimit + 1);
  const std::string huge = "cannot be read (" + std::to_string(content::kLevelFileLimit + 1) +
                           " bytes, above the limit of " + std::to_string(content::kLevelFileLimit) + ")";
  const std::pair<const char*, std::string> cases[] = {{"folder.json", "cannot be read (a folder, not a file)"},
                                                       {"fifo.json", "cannot be read (not a regular file)"},
                                                       {"huge.json", huge},
                                                       {"missing.json", "cannot be read (no such file)"}};
  for (const auto& [name, message] : cases) {
    try {
      content::LoadLevelFile(folder / name);
      ADD_FAILURE() << name << ": accepted";
    } catch (const content::LevelFileError& error) {
      EXPECT_NE(std::string(error.what()).find((folder / name).string() + ": " + message), std::string::npos)
          << error.what();
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
