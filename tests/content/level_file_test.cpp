/*
 * Breaks one house size at a time in a shipped level and checks that validation refuses it with a
 * message naming the member. The unchanged level is loaded once, and the cases work on copies.
 */
#include <gtest/gtest.h>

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

// Sizes that would cut a house into millions of pieces (a mission that never finishes loading)
// are refused with the member named, like any other wrong value.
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
         // The first number is in range here, so the case passes only if the second is checked
         // too.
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
  };
  const auto path = AssetsFolder() / "levels" / "level_1.json";
  const content::LevelFile shipped = content::LoadLevelFile(path);
  for (const Case& c : cases) {
    // A fresh copy keeps an earlier case's wrong value from causing the refusal.
    content::LevelFile level = shipped;
    c.change(FirstHouse(level));
    try {
      content::CheckLevelFile(level, path);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << c.member << ": accepted";
    } catch (const content::LevelFileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.member), std::string::npos) << error.what();
    }
  }
}

}  // namespace
