#include "content/level/level_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include <fmt/format.h>

#include "content/stations/station_blueprints.h"
#include "engine/platform/files.h"
#include "game/items/item_system.h"
#include "game/json/member_json.h"

namespace content {
namespace {

// Every size and count of a level file is bounded, so that no file can make a mission that never
// finishes loading or fills the memory: the largest shipped level stays well inside each bound.
constexpr float kReach = 500;  // of every point from the level's (or its part's) origin
constexpr std::size_t kMostStations = 32;
constexpr std::size_t kMostDestructibles = 16;
constexpr std::size_t kMostPieces = 2000;  // listed one by one in one part
constexpr std::size_t kMostOpenings = 64;
constexpr std::size_t kMostDecorations = 500;

class Checker {
 public:
  explicit Checker(const std::filesystem::path& path) : path_(path) {}

  [[noreturn]] void Refuse(const std::string& member, std::string_view problem) const {
    throw LevelFileError(path_.string() + ": " + member + " " + std::string(problem));
  }
  void Numbers(const std::vector<float>& values, std::size_t count, const std::string& member) const {
    if (values.size() != count) Refuse(member, "should hold " + std::to_string(count) + " numbers");
  }
  void Positive(const std::vector<float>& values, std::size_t count, const std::string& member) const {
    Numbers(values, count, member);
    if (std::any_of(values.begin(), values.end(), [](float v) { return v <= 0; })) {
      Refuse(member, "should hold numbers above 0");
    }
  }
  void Within(const std::vector<float>& values, std::size_t count, float low, float high,
              const std::string& member) const {
    Numbers(values, count, member);
    if (std::any_of(values.begin(), values.end(), [&](float v) { return v < low || v > high; })) {
      Refuse(member, fmt::format("should hold numbers from {} to {}", low, high));
    }
  }
  // A point of the ground, in the level's or a part's own space.
  void Point(const std::vector<float>& values, const std::string& member) const {
    Within(values, 3, -kReach, kReach, member);
  }
  void Count(std::size_t count, std::size_t low, std::size_t high, const std::string& member,
             std::string_view things) const {
    if (count < low || count > high) {
      Refuse(member, fmt::format("holds {} {}, it should hold {} to {}", count, things, low, high));
    }
  }
  template <std::size_t N>
  void OneOf(const std::string& value, const std::array<std::string_view, N>& allowed,
             const std::string& member) const {
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return;
    std::string list;
    for (std::string_view name : allowed) list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    Refuse(member, "should be one of " + list);
  }
  void Colour(const std::string& value, const std::string& member) const {
    const bool hex = value.size() == 7 && value[0] == '#' &&
                     std::all_of(value.begin() + 1, value.end(), [](char c) { return std::isxdigit(c) != 0; });
    if (!hex) Refuse(member, "should be a colour \"#rrggbb\"");
  }

 private:
  const std::filesystem::path& path_;
};

constexpr std::array<std::string_view, 2> kKinds{"partial", "absolute"};
// The names of the resources a destructible may be of, from the items' name table.
constexpr auto kResources = [] {
  std::array<std::string_view, std::size(ItemSystem::kResources)> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = ItemSystem::ToString(ItemSystem::kResources[i]);
  return names;
}();
constexpr std::array<std::string_view, 7> kLooks{"house", "pieces",     "shed",    "garage",
                                                 "fence", "water_tank", "outhouse"};
constexpr std::array<std::string_view, 3> kRoofs{"gable", "flat", "none"};
constexpr std::array<std::string_view, 4> kWalls{"front", "back", "left", "right"};
constexpr std::array<std::string_view, 4> kEarningStations{"ExplosivesObject", "DetonatorObject", "CleanerObject",
                                                           "SellObject"};
constexpr std::array<std::string_view, 7> kDecorations{"tree", "pine", "bush", "rock", "path", "fence", "flowers"};

// A tapering tower keeps a top storey with room inside its walls; the steeple and the dock stand
// where the chimney and the porch would.
void CheckTowerParts(const Checker& check, const HouseFile& house, const std::string& at) {
  check.Within({house.taper}, 1, 0, 1, at + ".taper");
  const float narrowing = 2 * house.taper * static_cast<float>(house.storeys - 1);
  const float room = 2 * house.wallThickness + 1;
  if (house.footprint[0] - narrowing < room || house.footprint[1] - narrowing < room) {
    check.Refuse(at + ".taper", "leaves the top storey no room inside its walls");
  }
  check.Within({house.steeple}, 1, 0, 12, at + ".steeple");
  if (house.steeple > 0 && house.chimney) check.Refuse(at + ".steeple", "and a chimney cannot share the roof");
  check.Numbers(house.dock, 2, at + ".dock");
  if (house.dock[0] != 0 || house.dock[1] != 0) {
    check.Within({house.dock[0]}, 1, 1, 6, at + ".dock depth");
    check.Within({house.dock[1]}, 1, 0.3f, 1.6f, at + ".dock height");
    if (house.porch) check.Refuse(at + ".dock", "and a porch cannot both stand at the front");
  }
}

// The house is cut brick by brick and tile by tile, so its sizes are bounded: a huge footprint or
// a tiny brick would make millions of pieces and the mission would never finish loading.
void CheckHouse(const Checker& check, const HouseFile& house, const std::string& at) {
  check.Within(house.footprint, 2, 2, 30, at + ".footprint");
  if (house.storeys < 1 || house.storeys > 4) check.Refuse(at + ".storeys", "should be 1 to 4");
  check.Within({house.storeyHeight}, 1, 1.5f, 6, at + ".storeyHeight");
  check.Within({house.wallThickness, house.floorThickness}, 2, 0.05f, 1, at + " wall and floor thicknesses");
  check.Within(house.unit, 2, 0.2f, 4, at + ".unit");
  check.OneOf(house.roof, kRoofs, at + ".roof");
  if (house.roofPitch < 5 || house.roofPitch > 60) check.Refuse(at + ".roofPitch", "should be 5 to 60 degrees");
  check.Within(house.tile, 2, 0.3f, 4, at + ".tile");
  CheckTowerParts(check, house, at);
  check.Count(house.openings.size(), 0, kMostOpenings, at + ".openings", "openings");
  for (std::size_t i = 0; i < house.openings.size(); ++i) {
    const OpeningFile& opening = house.openings[i];
    const std::string member = at + ".openings[" + std::to_string(i) + "]";
    check.OneOf(opening.wall, kWalls, member + ".wall");
    if (opening.storey < 0 || opening.storey >= house.storeys) check.Refuse(member + ".storey", "is not a storey");
    if (opening.width <= 0 || opening.height <= 0) check.Refuse(member, "should have a width and height above 0");
    check.Within({opening.offset, opening.sill, opening.width, opening.height}, 4, -30, 30,
                 member + " offset, sill, width and height");
  }
}

void CheckDestructible(const Checker& check, const DestructibleFile& part, const std::string& at) {
  if (part.name.empty()) check.Refuse(at + ".name", "is empty");
  check.OneOf(part.kind, kKinds, at + ".kind");
  check.OneOf(part.resource, kResources, at + ".resource");
  check.Point(part.position, at + ".position");
  check.OneOf(part.look, kLooks, at + ".look");
  if (part.look == "house") return CheckHouse(check, part.house, at + ".house");
  if (part.look == "pieces") {
    check.Count(part.pieces.size(), 1, kMostPieces, at + ".pieces", "pieces");
    for (std::size_t i = 0; i < part.pieces.size(); ++i) {
      const std::string member = at + ".pieces[" + std::to_string(i) + "]";
      check.Point(part.pieces[i].position, member + ".position");
      check.Within(part.pieces[i].size, 3, 0.05f, 30, member + ".size");
    }
    return;
  }
  // A small building is cut like a hut (or a fence, a tank) of its size.
  check.Within(part.size, 3, 0.1f, 30, at + ".size");
}

void CheckStations(const Checker& check, const std::vector<StationFile>& stations) {
  check.Count(stations.size(), 1, kMostStations, "stations", "stations");
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const std::string at = "stations[" + std::to_string(i) + "]";
    check.OneOf(stations[i].type, stations::kStationTypes, at + ".type");
    check.Point(stations[i].position, at + ".position");
    if (stations[i].unlockPrice < 0) check.Refuse(at + ".unlockPrice", "is negative");
    // Arriving without the money to unlock it, the player could never earn any.
    if (!stations[i].unlocked &&
        std::find(kEarningStations.begin(), kEarningStations.end(), stations[i].type) != kEarningStations.end()) {
      check.Refuse(at + ".unlocked", "should be true: the mission's money is earned at this station");
    }
  }
  // Without it a mission can never be left.
  const bool hasNext = std::any_of(stations.begin(), stations.end(),
                                   [](const StationFile& station) { return station.type == "NextLevelObject"; });
  if (!hasNext) check.Refuse("stations", "holds no \"NextLevelObject\" (the next-mission station)");
}

}  // namespace

void CheckLevelFile(const LevelFile& level, const std::filesystem::path& path) {
  const Checker check(path);
  check.Within(level.plotCentre, 2, -kReach, kReach, "plotCentre");
  check.Within(level.plotSize, 2, 2, 200, "plotSize");
  check.Within(level.groundSize, 2, 2, 2 * kReach, "groundSize");
  check.Colour(level.groundColor, "groundColor");
  check.Colour(level.plotColor, "plotColor");
  check.Point(level.housePoint, "housePoint");
  if (level.houseSize < 1 || level.houseSize > 3) check.Refuse("houseSize", "should be 1, 2 or 3");
  check.Point(level.playerPoint, "playerPoint");
  check.Point(level.car.start, "car.start");
  check.Point(level.car.middle, "car.middle");
  check.Point(level.car.end, "car.end");
  check.Point(level.car.next, "car.next");
  check.Point(level.ownerPoint, "ownerPoint");
  CheckStations(check, level.stations);
  check.Count(level.destructibles.size(), 1, kMostDestructibles, "destructibles", "destructibles");
  for (std::size_t i = 0; i < level.destructibles.size(); ++i) {
    CheckDestructible(check, level.destructibles[i], "destructibles[" + std::to_string(i) + "]");
  }
  check.Count(level.decorations.size(), 0, kMostDecorations, "decorations", "decorations");
  for (std::size_t i = 0; i < level.decorations.size(); ++i) {
    const std::string at = "decorations[" + std::to_string(i) + "]";
    check.OneOf(level.decorations[i].type, kDecorations, at + ".type");
    check.Point(level.decorations[i].position, at + ".position");
    check.Within(level.decorations[i].size, 3, 0.01f, 2 * kReach, at + ".size");
  }
}

LevelFile LoadLevelFile(const std::filesystem::path& path) {
  const engine::FileRead read = engine::ReadRegularFile(path, kLevelFileLimit);
  if (!read.ok()) {
    throw LevelFileError(path.string() + ": cannot be read (" +
                         (read.status == engine::ReadStatus::Missing ? "no such file" : read.reason) + ")");
  }
  auto parsed = member_json::Parse<LevelFile>(read.bytes, {.membersRequired = true, .unknownMembersAreErrors = true});
  if (!parsed.record) throw LevelFileError(path.string() + ": " + parsed.error);
  CheckLevelFile(*parsed.record, path);
  return std::move(*parsed.record);
}

}  // namespace content
