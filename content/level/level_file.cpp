#include "content/level/level_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "game/json/member_json.h"

namespace content {
namespace {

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
constexpr std::array<std::string_view, 3> kResources{"Stone", "Wood", "Metal"};
constexpr std::array<std::string_view, 7> kLooks{"house", "pieces",     "shed",    "garage",
                                                 "fence", "water_tank", "outhouse"};
constexpr std::array<std::string_view, 3> kRoofs{"gable", "flat", "none"};
constexpr std::array<std::string_view, 4> kWalls{"front", "back", "left", "right"};
constexpr std::array<std::string_view, 7> kDecorations{"tree", "pine", "bush", "rock", "path", "fence", "flowers"};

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
  for (std::size_t i = 0; i < house.openings.size(); ++i) {
    const OpeningFile& opening = house.openings[i];
    const std::string member = at + ".openings[" + std::to_string(i) + "]";
    check.OneOf(opening.wall, kWalls, member + ".wall");
    if (opening.storey < 0 || opening.storey >= house.storeys) check.Refuse(member + ".storey", "is not a storey");
    if (opening.width <= 0 || opening.height <= 0) check.Refuse(member, "should have a width and height above 0");
  }
}

void CheckDestructible(const Checker& check, const DestructibleFile& part, const std::string& at) {
  if (part.name.empty()) check.Refuse(at + ".name", "is empty");
  check.OneOf(part.kind, kKinds, at + ".kind");
  check.OneOf(part.resource, kResources, at + ".resource");
  check.Numbers(part.position, 3, at + ".position");
  check.OneOf(part.look, kLooks, at + ".look");
  if (part.look == "house") return CheckHouse(check, part.house, at + ".house");
  if (part.look == "pieces") {
    if (part.pieces.empty()) check.Refuse(at + ".pieces", "holds no piece");
    for (std::size_t i = 0; i < part.pieces.size(); ++i) {
      const std::string member = at + ".pieces[" + std::to_string(i) + "]";
      check.Numbers(part.pieces[i].position, 3, member + ".position");
      check.Positive(part.pieces[i].size, 3, member + ".size");
    }
    return;
  }
  check.Positive(part.size, 3, at + ".size");
}

}  // namespace

void CheckLevelFile(const LevelFile& level, const std::filesystem::path& path) {
  const Checker check(path);
  check.Numbers(level.plotCentre, 2, "plotCentre");
  check.Positive(level.plotSize, 2, "plotSize");
  check.Positive(level.groundSize, 2, "groundSize");
  check.Colour(level.groundColor, "groundColor");
  check.Colour(level.plotColor, "plotColor");
  check.Numbers(level.housePoint, 3, "housePoint");
  if (level.houseSize < 1 || level.houseSize > 3) check.Refuse("houseSize", "should be 1, 2 or 3");
  check.Numbers(level.playerPoint, 3, "playerPoint");
  check.Numbers(level.car.start, 3, "car.start");
  check.Numbers(level.car.middle, 3, "car.middle");
  check.Numbers(level.car.end, 3, "car.end");
  check.Numbers(level.car.next, 3, "car.next");
  check.Numbers(level.ownerPoint, 3, "ownerPoint");
  for (std::size_t i = 0; i < level.stations.size(); ++i) {
    const std::string at = "stations[" + std::to_string(i) + "]";
    if (level.stations[i].type.empty()) check.Refuse(at + ".type", "is empty");
    check.Numbers(level.stations[i].position, 3, at + ".position");
    if (level.stations[i].unlockPrice < 0) check.Refuse(at + ".unlockPrice", "is negative");
  }
  if (level.destructibles.empty()) check.Refuse("destructibles", "holds no destructible");
  for (std::size_t i = 0; i < level.destructibles.size(); ++i) {
    CheckDestructible(check, level.destructibles[i], "destructibles[" + std::to_string(i) + "]");
  }
  for (std::size_t i = 0; i < level.decorations.size(); ++i) {
    const std::string at = "decorations[" + std::to_string(i) + "]";
    check.OneOf(level.decorations[i].type, kDecorations, at + ".type");
    check.Numbers(level.decorations[i].position, 3, at + ".position");
    check.Positive(level.decorations[i].size, 3, at + ".size");
  }
}

LevelFile LoadLevelFile(const std::filesystem::path& path) {
  const auto text = engine::ReadFile(path);
  if (!text) throw LevelFileError(path.string() + ": cannot be read");
  auto parsed = member_json::Parse<LevelFile>(*text, {.membersRequired = true, .unknownMembersAreErrors = true});
  if (!parsed.record) throw LevelFileError(path.string() + ": " + parsed.error);
  CheckLevelFile(*parsed.record, path);
  return std::move(*parsed.record);
}

}  // namespace content
