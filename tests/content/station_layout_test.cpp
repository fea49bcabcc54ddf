// Where the level files put the stations: the ways a player walks again and again (from the house
// to the stations, from the sell point on) cross no other station's pad, so no station stops the
// player on the way somewhere else ("NOTHING TO BLOW UP" on every trip to the sell point, say).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "content/level/level_file.h"
#include "content/stations/station_blueprints.h"
#include "game/config/config_assets.h"

namespace {

constexpr float kPlayerRadius = 0.5f;  // the player's capsule

// Whether the straight walk from `a` to `b` (x, z) brushes the square pad around `centre`: a
// slab test against the pad grown by the player's radius.
bool Crosses(glm::vec2 a, glm::vec2 b, glm::vec2 centre) {
  const glm::vec2 half(content::stations::kPadSide * 0.5f + kPlayerRadius);
  const glm::vec2 low = centre - half;
  const glm::vec2 high = centre + half;
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 2; ++axis) {
    const float d = b[axis] - a[axis];
    if (std::abs(d) < 1e-6f) {
      if (a[axis] < low[axis] || a[axis] > high[axis]) return false;
      continue;
    }
    float t0 = (low[axis] - a[axis]) / d;
    float t1 = (high[axis] - a[axis]) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
  }
  return enter <= leave;
}

TEST(StationLayout, TheCommonWaysCrossNoOtherPad) {
  const ConfigAssets config = LoadConfigAssets(AssetsFolder());
  // The next-mission station shows only once the building is almost gone: no common way passes it.
  const std::vector<std::pair<std::string, std::string>> ways = {
      {"House", "SellObject"},          {"House", "CleanerObject"},           {"House", "ExplosivesObject"},
      {"House", "DetonatorObject"},     {"SellObject", "CleanerObject"},      {"SellObject", "ExplosivesObject"},
      {"SellObject", "UpgradesObject"}, {"DetonatorObject", "CleanerObject"}, {"Start", "ExplosivesObject"}};
  ASSERT_FALSE(config.levelsData.Levels.empty());
  for (const std::string& name : config.levelsData.Levels) {
    SCOPED_TRACE(name);
    const content::LevelFile level = content::LoadLevelFile(AssetsFolder() / "levels" / name);
    std::map<std::string, glm::vec2> points = {{"House", {level.housePoint[0], level.housePoint[2]}},
                                               {"Start", {level.playerPoint[0], level.playerPoint[2]}}};
    for (const content::StationFile& station : level.stations) {
      points.emplace(station.type, glm::vec2(station.position[0], station.position[2]));
    }
    for (const auto& [from, to] : ways) {
      if (!points.count(from) || !points.count(to)) continue;
      for (const content::StationFile& station : level.stations) {
        if (station.type == from || station.type == to || station.type == "NextLevelObject") continue;
        const glm::vec2 pad(station.position[0], station.position[2]);
        EXPECT_FALSE(Crosses(points.at(from), points.at(to), pad))
            << from << " to " << to << " crosses the " << station.type << " pad";
      }
    }
  }
}

}  // namespace
