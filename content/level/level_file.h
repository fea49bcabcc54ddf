#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A level template as data (assets/levels/level_N.json). Points are [x, y, z] in world units,
// sizes [x, y, z] or [x, z], turns degrees about the vertical axis. Every member is required; the
// members of a destructible after "look" depend on the look.
namespace content {

struct StationFile {
  std::string type;  // the station's blueprint name, e.g. "SellObject"
  std::vector<float> position;
  float turn = 0;
  bool unlocked = true;
  int unlockPrice = 0;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("type", self.type);
    visit("position", self.position);
    visit("turn", self.turn);
    visit("unlocked", self.unlocked);
    visit("unlockPrice", self.unlockPrice);
  }
};

// A window or door cut into one wall of a house.
struct OpeningFile {
  std::string wall;  // "front" (facing -z), "back", "left" (-x) or "right"
  int storey = 0;    // 0 is the ground floor
  float offset = 0;  // of the opening's centre from the wall's centre, along the wall
  float sill = 0;    // height of its bottom above the storey's floor
  float width = 1;
  float height = 1;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("wall", self.wall);
    visit("storey", self.storey);
    visit("offset", self.offset);
    visit("sill", self.sill);
    visit("width", self.width);
    visit("height", self.height);
  }
};

// Parameters of the house generator.
struct HouseFile {
  std::vector<float> footprint;  // [width along x, depth along z]
  int storeys = 1;
  float storeyHeight = 2.6f;
  float wallThickness = 0.3f;
  float floorThickness = 0.2f;
  std::vector<float> unit;  // [length, height] of one brick, plank or panel
  std::string roof;         // "gable", "flat" or "none"
  float roofPitch = 35;     // degrees, gable roofs
  std::vector<float> tile;  // [width, length] of one roof tile or roof slab
  bool chimney = false;
  bool porch = false;
  float taper = 0;                // how far each storey's walls stand in from the storey below, every side
  float steeple = 0;              // height of a pointed spire on the roof; 0 for none
  std::vector<float> dock{0, 0};  // [depth, height] of a loading platform along the front; [0, 0]: none
  std::vector<OpeningFile> openings;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("footprint", self.footprint);
    visit("storeys", self.storeys);
    visit("storeyHeight", self.storeyHeight);
    visit("wallThickness", self.wallThickness);
    visit("floorThickness", self.floorThickness);
    visit("unit", self.unit);
    visit("roof", self.roof);
    visit("roofPitch", self.roofPitch);
    visit("tile", self.tile);
    visit("chimney", self.chimney);
    visit("porch", self.porch);
    visit("taper", self.taper);
    visit("steeple", self.steeple);
    visit("dock", self.dock);
    visit("openings", self.openings);
  }
};

// One explicit piece, in the destructible's own space.
struct PieceFile {
  std::vector<float> position;
  std::vector<float> size;
  float turn = 0;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("position", self.position);
    visit("size", self.size);
    visit("turn", self.turn);
  }
};

struct DestructibleFile {
  std::string name;
  std::string kind;      // "partial" (every piece counts) or "absolute" (counts once as a whole)
  std::string resource;  // "Stone", "Wood" or "Metal"
  std::vector<float> position;
  float turn = 0;
  // "house" (member "house"), "pieces" (member "pieces"), or a small building sized by member
  // "size": "shed", "garage", "fence", "water_tank", "outhouse".
  std::string look;
  HouseFile house;
  std::vector<PieceFile> pieces;
  std::vector<float> size;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("name", self.name);
    visit("kind", self.kind);
    visit("resource", self.resource);
    visit("position", self.position);
    visit("turn", self.turn);
    visit("look", self.look);
    // Read in order, so the look is known by the time its members come.
    if (self.look == "house") {
      visit("house", self.house);
    } else if (self.look == "pieces") {
      visit("pieces", self.pieces);
    } else {
      visit("size", self.size);
    }
  }
};

// Trees, bushes, rocks, paths and fences that only dress the plot.
struct DecorationFile {
  std::string type;  // "tree", "pine", "bush", "rock", "path", "fence", "flowers"
  std::vector<float> position;
  std::vector<float> size;
  float turn = 0;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("type", self.type);
    visit("position", self.position);
    visit("size", self.size);
    visit("turn", self.turn);
  }
};

struct CarFile {
  std::vector<float> start;
  std::vector<float> middle;
  std::vector<float> end;
  std::vector<float> next;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("start", self.start);
    visit("middle", self.middle);
    visit("end", self.end);
    visit("next", self.next);
  }
};

struct LevelFile {
  std::string title;
  std::vector<float> plotCentre;  // [x, z]
  std::vector<float> plotSize;    // [x, z], the plot's light ground with the house and the stations
  std::vector<float> groundSize;  // [x, z], the grass around the plot
  std::string groundColor;        // "#rrggbb"
  std::string plotColor;
  std::vector<float> housePoint;
  int houseSize = 1;  // 1 to 3
  std::vector<float> playerPoint;
  CarFile car;
  std::vector<float> ownerPoint;
  std::vector<StationFile> stations;
  std::vector<DestructibleFile> destructibles;
  std::vector<DecorationFile> decorations;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("title", self.title);
    visit("plotCentre", self.plotCentre);
    visit("plotSize", self.plotSize);
    visit("groundSize", self.groundSize);
    visit("groundColor", self.groundColor);
    visit("plotColor", self.plotColor);
    visit("housePoint", self.housePoint);
    visit("houseSize", self.houseSize);
    visit("playerPoint", self.playerPoint);
    visit("car", self.car);
    visit("ownerPoint", self.ownerPoint);
    visit("stations", self.stations);
    visit("destructibles", self.destructibles);
    visit("decorations", self.decorations);
  }
};

// A level file that is missing or malformed; the message names the file and the member.
class LevelFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest level file read: far above any real level, far below what would take long to parse.
inline constexpr std::size_t kLevelFileLimit = std::size_t{8} << 20;

// Reads and checks one level file; throws LevelFileError on the first problem.
LevelFile LoadLevelFile(const std::filesystem::path& path);
// Checks a level read from `path` (named in errors) beyond the types of its members.
void CheckLevelFile(const LevelFile& level, const std::filesystem::path& path);

}  // namespace content
