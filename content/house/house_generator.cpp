#include "content/house/house_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"

namespace content {
namespace {

constexpr float kGap = 0.015f;      // between neighbouring pieces, so the cuts read
constexpr float kOverhang = 0.35f;  // of a roof beyond the walls
constexpr float kTileThickness = 0.12f;

// A wall seen from outside: `along` runs over its length, the wall's middle at `centre` (at the
// storey's floor height).
struct WallFrame {
  glm::vec3 centre;
  glm::quat rotation;  // local x along the wall, y up, z through it
  float length;
  float thickness;
};

struct Span {
  float from;
  float to;
};

class Cutter {
 public:
  Cutter(const HouseFile& house, const Palette& palette, std::vector<PieceBox>& pieces)
      : house_(house), palette_(palette), pieces_(pieces) {}

  void Cut() {
    for (int storey = 0; storey < house_.storeys; ++storey) {
      for (const char* wall : {"front", "back", "left", "right"}) CutWall(wall, storey);
      CutFloor(storey);
    }
    if (house_.roof == "gable") CutGableRoof();
    if (house_.roof == "flat") CutFlatRoof();
    if (house_.chimney && house_.roof != "none") CutChimney();
    if (house_.steeple > 0) CutSteeple();
    if (house_.porch) CutPorch();
    if (house_.dock[0] > 0) CutDock();
  }

 private:
  // A tapering house narrows storey by storey; its roof covers the top storey.
  float Width(int storey) const { return house_.footprint[0] - 2 * house_.taper * static_cast<float>(storey); }
  float Depth(int storey) const { return house_.footprint[1] - 2 * house_.taper * static_cast<float>(storey); }
  float width() const { return Width(house_.storeys - 1); }
  float depth() const { return Depth(house_.storeys - 1); }
  float top() const { return house_.storeys * house_.storeyHeight; }
  float rise() const { return (depth() / 2 + kOverhang) * std::tan(glm::radians(house_.roofPitch)); }

  // Neighbouring units differ without falling into stripes.
  unsigned Shuffle() { return (++next_ * 2654435761u) >> 20; }
  // The first call gives 2654435761 >> 20 = 2531, and 2531 % 3 = 2; unsigned overflow just wraps.
  engine::Color WallColor() { return palette_.wall[Shuffle() % 3]; }
  engine::Color RoofColor() { return palette_.roof[Shuffle() % 2]; }

  void Add(glm::vec3 position, glm::vec3 size, glm::quat rotation, engine::Color color) {
    // Half the gap comes off each side, so a length of 0.6 becomes 0.585; thin pieces stop at 0.02
    // instead of vanishing or turning negative.
    const glm::vec3 cut = glm::max(size - glm::vec3(kGap), glm::vec3(0.02f));
    pieces_.push_back({position, cut, rotation, color});
  }

  WallFrame Frame(std::string_view wall, float y, int storey) const {
    const float t = house_.wallThickness;
    const float w = Width(storey);
    const float d = Depth(storey);
    const glm::quat turn = engine::AngleAxis(90, {0, 1, 0});
    if (wall == "front") return {{0, y, -d / 2 + t / 2}, glm::quat(1, 0, 0, 0), w, t};
    if (wall == "back") return {{0, y, d / 2 - t / 2}, glm::quat(1, 0, 0, 0), w, t};
    // The side walls fit between the front and back walls.
    const float x = wall == "left" ? -w / 2 + t / 2 : w / 2 - t / 2;
    return {{x, y, 0}, turn, d - 2 * t, t};
  }

  // Fills one course of a wall between from and to with units, starting half a unit in on odd
  // courses; a sliver at the end is merged into the unit before it.
  void Course(const WallFrame& frame, Span span, float y, float height, bool staggered) {
    const float unit = house_.unit[0];
    float cursor = span.from;
    float first = staggered ? unit / 2 : unit;
    // The tolerance keeps rounding from leaving a last piece of almost no length; an empty span
    // adds nothing.
    while (cursor < span.to - 1e-4f) {
      float length = std::min(first, span.to - cursor);
      // With unit 1 and an unstaggered span of 3.2 the pieces are 1, 1 and 1.2, as the 0.2 left
      // over is under a quarter unit.
      if (span.to - (cursor + length) < unit * 0.25f) length = span.to - cursor;
      const glm::vec3 local{cursor + length / 2, y + height / 2, 0};
      Add(frame.centre + frame.rotation * local, {length, height, frame.thickness}, frame.rotation, WallColor());
      cursor += length;
      first = unit;
    }
  }

  // The parts of a course's length not taken by an opening of this wall and storey.
  void OpenSpans(std::string_view wall, int storey, float length, float rowMiddle, std::vector<Span>& spans) const {
    spans.assign(1, {-length / 2, length / 2});
    for (const OpeningFile& opening : house_.openings) {
      if (opening.wall != wall || opening.storey != storey) continue;
      // A course is tested by its middle, so openings snap to whole courses: with 0.5 courses,
      // sill 1 and height 1.2, the middles 1.25 and 1.75 are hit and 2.25 is not, and the hole
      // runs from 1 to 2.
      if (rowMiddle < opening.sill || rowMiddle > opening.sill + opening.height) continue;
      const Span hole{opening.offset - opening.width / 2, opening.offset + opening.width / 2};
      std::vector<Span> kept;
      for (const Span& s : spans) {
        // A span clear of the hole stays as it is; otherwise the ends that stick out are kept, so
        // -4 to 4 with a hole of 1 in the middle gives -4 to -0.5 and 0.5 to 4.
        if (hole.to <= s.from || hole.from >= s.to) {
          kept.push_back(s);
          continue;
        }
        if (hole.from > s.from) kept.push_back({s.from, hole.from});
        if (hole.to < s.to) kept.push_back({hole.to, s.to});
      }
      spans = std::move(kept);
    }
  }

  void CutWall(std::string_view wall, int storey) {
    const float base = storey * house_.storeyHeight;
    const WallFrame frame = Frame(wall, base, storey);
    const int rows = std::max(1, static_cast<int>(std::lround(house_.storeyHeight / house_.unit[1])));
    const float rowHeight = house_.storeyHeight / rows;
    std::vector<Span> spans;
    for (int row = 0; row < rows; ++row) {
      OpenSpans(wall, storey, frame.length, (row + 0.5f) * rowHeight, spans);
      for (const Span& span : spans) Course(frame, span, row * rowHeight, rowHeight, (row + storey * rows) % 2 == 1);
    }
  }

  // A floor of square slabs inside the walls, or a roof of them over the whole footprint.
  void Slabs(float y, float thickness, float sizeX, float sizeZ, float slab, engine::Color color, bool roof) {
    const int nx = std::max(1, static_cast<int>(std::lround(sizeX / slab)));
    const int nz = std::max(1, static_cast<int>(std::lround(sizeZ / slab)));
    for (int i = 0; i < nx; ++i) {
      for (int k = 0; k < nz; ++k) {
        const glm::vec3 position{-sizeX / 2 + (i + 0.5f) * sizeX / nx, y + thickness / 2,
                                 -sizeZ / 2 + (k + 0.5f) * sizeZ / nz};
        Add(position, {sizeX / nx, thickness, sizeZ / nz}, glm::quat(1, 0, 0, 0), roof ? RoofColor() : color);
      }
    }
  }

  void CutFloor(int storey) {
    const float t = house_.wallThickness;
    Slabs(storey * house_.storeyHeight, house_.floorThickness, Width(storey) - 2 * t, Depth(storey) - 2 * t,
          std::max(house_.unit[0], 1.2f), palette_.floor, false);
  }

  void CutFlatRoof() {
    // The overhang is added once to each dimension, so 0.175 sticks out per side, against 0.35 on
    // a gable roof.
    Slabs(top(), house_.floorThickness, width() + kOverhang, depth() + kOverhang, house_.tile[1], palette_.floor, true);
  }

  void CutGableRoof() {
    const float pitch = house_.roofPitch;
    const float halfDepth = depth() / 2 + kOverhang;
    const float slope = halfDepth / std::cos(glm::radians(pitch));
    const float roofWidth = width() + 2 * kOverhang;
    const int columns = std::max(1, static_cast<int>(std::lround(roofWidth / house_.tile[0])));
    const int rows = std::max(1, static_cast<int>(std::lround(slope / house_.tile[1])));
    // The overhang's share is taken off so that the slope passes through the wall top at the
    // wall's outer face: depth 8 and pitch 30 put the ridge 2.31 above it and the eaves 0.2 below.
    const glm::vec3 ridge{0, top() + rise() - kOverhang * std::tan(glm::radians(pitch)), 0};
    for (int side = 0; side < 2; ++side) {
      // Local z of a tile runs up the slope towards the ridge.
      const glm::quat rotation = engine::AngleAxis(side == 0 ? -pitch : 180 + pitch, {1, 0, 0});
      const glm::vec3 down = rotation * glm::vec3(0, 0, -1);
      const glm::vec3 out = rotation * glm::vec3(0, 1, 0);
      for (int row = 0; row < rows; ++row) {
        const float s = (row + 0.5f) * slope / rows;
        for (int column = 0; column < columns; ++column) {
          const float x = -roofWidth / 2 + (column + 0.5f) * roofWidth / columns;
          const glm::vec3 position = ridge + glm::vec3(x, 0, 0) + down * s + out * (kTileThickness / 2);
          Add(position, {roofWidth / columns, kTileThickness, slope / rows}, rotation, RoofColor());
        }
      }
    }
    CutGables();
  }

  // The triangles of wall under the two ends of a gable roof.
  void CutGables() {
    const float height = house_.unit[1];
    const float peak = (depth() / 2) * std::tan(glm::radians(house_.roofPitch));
    const int rows = static_cast<int>(peak / height);
    for (const char* wall : {"left", "right"}) {
      WallFrame frame = Frame(wall, top(), house_.storeys - 1);
      frame.length = depth();
      for (int row = 0; row < rows; ++row) {
        const float middle = (row + 0.5f) * height;
        const float half = (depth() / 2) * (1 - middle / peak) - house_.wallThickness;
        if (half < house_.unit[0] * 0.3f) break;
        Course(frame, {-half, half}, row * height, height, row % 2 == 1);
      }
    }
  }

  void CutChimney() {
    const float block = 0.7f;
    const float course = 0.35f;
    const float x = width() * 0.25f;
    const float z = depth() * 0.2f;
    // Starts under the roof: at depth 8 and pitch 30 the slope at the chimney's middle is 1.39
    // above the wall top and the first block's base 0.88, so no gap shows.
    const float from = top() + (house_.roof == "gable" ? rise() * 0.35f : 0);
    const float to = top() + (house_.roof == "gable" ? rise() : 0) + 0.9f;
    for (float y = from; y < to; y += course) {
      Add({x, y + course / 2, z}, {block, course, block}, glm::quat(1, 0, 0, 0), WallColor());
    }
  }

  // A spire of square courses narrowing to a point, each course a ring of four blocks until it is
  // small enough to be one, standing on the middle of the roof.
  void CutSteeple() {
    const float course = std::max(house_.unit[1], 0.4f);
    const int courses = std::max(1, static_cast<int>(std::lround(house_.steeple / course)));
    const float height = house_.steeple / static_cast<float>(courses);
    const glm::quat none(1, 0, 0, 0);
    float base = std::min(width(), depth());
    float from = top();
    if (house_.roof == "flat") from += house_.floorThickness;
    if (house_.roof == "gable") {
      from += (depth() / 2) * std::tan(glm::radians(house_.roofPitch));
      base *= 0.5f;
    }
    const float t = house_.wallThickness;
    for (int i = 0; i < courses; ++i) {
      const float side = base * (1 - (static_cast<float>(i) + 0.5f) / static_cast<float>(courses));
      const float y = from + (static_cast<float>(i) + 0.5f) * height;
      if (side <= 2 * t + 0.2f) {
        Add({0, y, 0}, {side, height, side}, none, RoofColor());
        continue;
      }
      for (const float z : {-(side - t) / 2, (side - t) / 2}) Add({0, y, z}, {side, height, t}, none, RoofColor());
      for (const float x : {-(side - t) / 2, (side - t) / 2}) {
        Add({x, y, 0}, {t, height, side - 2 * t}, none, RoofColor());
      }
    }
  }

  // In front of the front wall, touching it.
  void CutPorch() {
    const float z = -Depth(0) / 2 - 0.91f;
    const float height = std::min(house_.storeyHeight, 2.6f);
    const glm::quat none(1, 0, 0, 0);
    for (int i = 0; i < 3; ++i) Add({-1.1f + i * 1.1f, 0.08f, z}, {1.1f, 0.16f, 1.8f}, none, palette_.floor);
    for (const float x : {-1.5f, 1.5f}) {
      for (int part = 0; part < 3; ++part) {
        Add({x, 0.16f + (part + 0.5f) * (height - 0.16f) / 3, z - 0.75f}, {0.22f, (height - 0.16f) / 3, 0.22f}, none,
            WallColor());
      }
    }
    for (int i = 0; i < 3; ++i)
      Add({-1.15f + i * 1.15f, height + 0.07f, z - 0.1f}, {1.15f, 0.14f, 1.8f}, none, RoofColor());
  }

  // A raised loading platform along the whole front, of blocks about a metre and a half square.
  void CutDock() {
    const float dockDepth = house_.dock[0];
    const float dockHeight = house_.dock[1];
    const float front = -Depth(0) / 2;
    const int nx = std::max(1, static_cast<int>(std::lround(Width(0) / 1.5f)));
    const int nz = std::max(1, static_cast<int>(std::lround(dockDepth / 1.5f)));
    for (int i = 0; i < nx; ++i) {
      for (int k = 0; k < nz; ++k) {
        const glm::vec3 position{
            -Width(0) / 2 + (static_cast<float>(i) + 0.5f) * Width(0) / static_cast<float>(nx), dockHeight / 2,
            front - dockDepth + (static_cast<float>(k) + 0.5f) * dockDepth / static_cast<float>(nz)};
        Add(position, {Width(0) / static_cast<float>(nx), dockHeight, dockDepth / static_cast<float>(nz)},
            glm::quat(1, 0, 0, 0), palette_.floor);
      }
    }
  }

  const HouseFile& house_;
  const Palette& palette_;
  std::vector<PieceBox>& pieces_;
  unsigned next_ = 0;
};

}  // namespace

// Appends to pieces without clearing what is already there.
void CutHouse(const HouseFile& house, const Palette& palette, std::vector<PieceBox>& pieces) {
  Cutter(house, palette, pieces).Cut();
}

}  // namespace content
