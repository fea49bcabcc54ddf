#include "game/autoplay/walk_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int kBlock = 8;  // cells per side of the coarse first look
constexpr float kInfinity = std::numeric_limits<float>::max();
constexpr std::array<glm::ivec2, 8> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
// Near a blocked start the player may still be inside its cells' margin; it may walk out of them.
constexpr float kEscape = 1.0f;
// A block that finds more colliders than this is looked at anew every time.
constexpr std::size_t kMostFound = 512;
// Stands for "no valid signature", so a block holding it is mapped again. Signature steers clear
// of this value.
constexpr std::uint64_t kUnknown = ~std::uint64_t{0};
// Poses are compared in steps of 1/64 (1.6 cm), so a body resting in place keeps its block's signature.
constexpr float kPoseSteps = 64;
// How much nearer a wall a straightened stretch may pass than the planned cells did (a sample on a
// cell's edge rather than its middle).
constexpr float kRoomSlack = 0.13f;

// Scatters small differences over all 64 bits, so that adding hashes together in Signature seldom
// makes two different sets of bodies look alike.
std::uint64_t Mix(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ull;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
  return value ^ (value >> 31);
}

}  // namespace

void WalkPlanner::Survey(const engine::PhysicsWorld& world, glm::vec2 low, glm::vec2 high, engine::LayerMask solid,
                         const engine::QueryFilter* filter) {
  const float cell = settings_.cell;
  const int columns = std::max(1, static_cast<int>(std::ceil((high.x - low.x) / cell)));
  const int rows = std::max(1, static_cast<int>(std::ceil((high.y - low.y) / cell)));
  const int blockColumns = (columns + kBlock - 1) / kBlock;
  const int blockRows = (rows + kBlock - 1) / kBlock;
  // Cells and signatures are tied to these exact bounds, so any change of bounds discards both and
  // every block is mapped anew. With the same bounds, only blocks whose signature changed are
  // redone.
  if (!surveyed() || low != origin_ || high != extent_) {
    origin_ = low;
    extent_ = high;
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(columns_ * rows_), Cell::Free);
    signatures_.assign(static_cast<std::size_t>(blockColumns * blockRows), kUnknown);
  }
  found_.resize(kMostFound);

  std::array<engine::Collider*, 1> first{};
  const float middle = (settings_.bottom + settings_.top) * 0.5f;
  auto touches = [&](glm::vec2 at, float radius, std::span<engine::Collider*> found) {
    // The ends are pulled in by the radius so that the rounded caps stay between `bottom` and
    // `top`. Once the radius exceeds half that height, both ends meet in the middle and the
    // capsule becomes a sphere.
    const float bottom = std::min(settings_.bottom + radius, middle);
    const float top = std::max(settings_.top - radius, middle);
    return world.OverlapCapsule({at.x, bottom, at.y}, {at.x, top, at.y}, radius, found, solid,
                                engine::QueryTriggerInteraction::Ignore, filter);
  };
  const auto centreOf = [&](int x0, int z0, int size) {
    return origin_ + glm::vec2(x0, z0) * cell + glm::vec2(size * cell * 0.5f);
  };
  // Half the block's diagonal plus the comfort margin, so that seen from above the circle takes in
  // the margins of all its cells. For 8 cells this is about 5.66 cells plus `comfort`; the factor
  // is rounded up from the square root of 2 so the corners are not missed.
  const auto blockRadius = [&](int size) { return size * cell * 0.5f * 1.4143f + settings_.comfort; };
  // Most of the ground is open: one look per block of cells, then per quarter of a block where it
  // found something, and cell by cell only in the quarters that did.
  const auto look = [&](int x0, int z0, int size, const auto& self) -> void {
    const glm::vec2 centre = centreOf(x0, z0, size);
    if (size > 1) {
      // Returning without a write leaves the cells free, since the block was reset to free before
      // this look began. Otherwise the size halves, 4 to 2 to 1, until single cells are tested.
      if (touches(centre, blockRadius(size), first) == 0) return;
      const int step = size / 2;
      for (int z = z0; z < std::min(z0 + size, rows_); z += step) {
        for (int x = x0; x < std::min(x0 + size, columns_); x += step) self(x, z, step, self);
      }
      return;
    }
    // The comfort margin is tried first, so a cell that passes costs one query. A cell that
    // touches something at `comfort` but not at `clearance` is tight: passable, but dear to the
    // search.
    if (touches(centre, settings_.comfort, first) == 0) return;
    cells_[static_cast<std::size_t>(Index(x0, z0))] =
        touches(centre, settings_.clearance, first) > 0 ? Cell::Blocked : Cell::Tight;
  };
  for (int bz = 0; bz < blockRows; ++bz) {
    for (int bx = 0; bx < blockColumns; ++bx) {
      const int x0 = bx * kBlock;
      const int z0 = bz * kBlock;
      const int count = touches(centreOf(x0, z0, kBlock), blockRadius(kBlock), found_);
      // A full buffer may have left colliders out, so its signature could miss a change among
      // them. Such a block gets kUnknown, which fails the test below and is mapped on each survey.
      const std::uint64_t signature = count >= static_cast<int>(found_.size())
                                          ? kUnknown
                                          : Signature(std::span(found_).first(static_cast<std::size_t>(count)));
      std::uint64_t& known = signatures_[static_cast<std::size_t>(bz * blockColumns + bx)];
      if (signature == known && signature != kUnknown) continue;
      known = signature;
      // Old marks have to go first, because `look` only writes blocked and tight cells. Without
      // this, a wall that was removed would stay on the map. The limits trim blocks that stick out
      // past the last row or column.
      for (int z = z0; z < std::min(z0 + kBlock, rows_); ++z) {
        std::fill_n(cells_.begin() + Index(x0, z), std::min(kBlock, columns_ - x0), Cell::Free);
      }
      if (count == 0) continue;
      const int step = kBlock / 2;
      for (int z = z0; z < std::min(z0 + kBlock, rows_); z += step) {
        for (int x = x0; x < std::min(x0 + kBlock, columns_); x += step) look(x, z, step, look);
      }
    }
  }
  // Both run even if no block changed: room is computed from the finished cells, and the avoided
  // discs may have been replaced since the last survey.
  MeasureRoom();
  MarkAvoided();
}

// Only stores the discs; the cells keep their old marks until Survey calls MarkAvoided.
void WalkPlanner::Avoid(std::span<const glm::vec3> discs) { avoided_.assign(discs.begin(), discs.end()); }

void WalkPlanner::MarkAvoided() {
  avoidedCells_.assign(cells_.size(), 0);
  for (const glm::vec3 disc : avoided_) {
    // The discs are packed as x, z, radius, so `disc.y` is the ground z and `disc.z` the radius.
    const glm::vec2 centre(disc.x, disc.y);
    const glm::ivec2 low = glm::max(CellOf(centre - glm::vec2(disc.z)), glm::ivec2(0));
    const glm::ivec2 high = glm::min(CellOf(centre + glm::vec2(disc.z)), glm::ivec2(columns_ - 1, rows_ - 1));
    for (int z = low.y; z <= high.y; ++z) {
      for (int x = low.x; x <= high.x; ++x) {
        if (glm::length(CentreOf(Index(x, z)) - centre) <= disc.z) {
          avoidedCells_[static_cast<std::size_t>(Index(x, z))] = 1;
        }
      }
    }
  }
}

// Fills `room_` with each cell's approximate distance to the nearest cell that is not free, capped
// at `settings_.room`. The first sweep carries distances from the left and from lower rows, the
// second from the right and from higher rows. With a wall in column 3 of a row, the first gives
// columns 4 and 5 one and two cells, the second does the same for columns 2 and 1. The map's edge
// does not count as a wall.
void WalkPlanner::MeasureRoom() {
  // Two sweeps of a chamfer distance over the grid, from every cell that is not free.
  const float cell = settings_.cell;
  const float diagonal = cell * 1.41421f;
  room_.resize(cells_.size());
  for (std::size_t i = 0; i < cells_.size(); ++i) room_[i] = cells_[i] == Cell::Free ? settings_.room : 0.0f;
  const auto relax = [&](int x, int z, int nx, int nz, float length) {
    if (nx < 0 || nz < 0 || nx >= columns_ || nz >= rows_) return;
    float& here = room_[static_cast<std::size_t>(Index(x, z))];
    here = std::min(here, room_[static_cast<std::size_t>(Index(nx, nz))] + length);
  };
  for (int z = 0; z < rows_; ++z) {
    for (int x = 0; x < columns_; ++x) {
      relax(x, z, x - 1, z, cell);
      relax(x, z, x, z - 1, cell);
      relax(x, z, x - 1, z - 1, diagonal);
      relax(x, z, x + 1, z - 1, diagonal);
    }
  }
  for (int z = rows_ - 1; z >= 0; --z) {
    for (int x = columns_ - 1; x >= 0; --x) {
      relax(x, z, x + 1, z, cell);
      relax(x, z, x, z + 1, cell);
      relax(x, z, x + 1, z + 1, diagonal);
      relax(x, z, x - 1, z + 1, diagonal);
    }
  }
}

float WalkPlanner::RoomAt(glm::vec2 point) const {
  // Ground off the map counts as having full room, in line with At, which calls it free.
  if (!Contains(point)) return settings_.room;
  const glm::ivec2 c = CellOf(point);
  return room_[static_cast<std::size_t>(Index(c.x, c.y))];
}

bool WalkPlanner::Avoided(glm::vec2 point) const {
  if (!Contains(point)) return false;
  const glm::ivec2 c = CellOf(point);
  return avoidedCells_[static_cast<std::size_t>(Index(c.x, c.y))] != 0;
}

// Cost per unit of length for entering a cell. It falls evenly from `nearWallCost` beside a wall
// to 1 at full room: if `nearWallCost` were 3, a cell with half the room would cost 2. Avoided
// cells cost as much as tight ones, so they are still crossed when other ways are dearer or
// absent. The costs should not drop below 1, or Plan's estimate could exceed the true cost and the
// way found might not be the cheapest.
float WalkPlanner::StepCost(int index) const {
  const std::size_t i = static_cast<std::size_t>(index);
  if (cells_[i] != Cell::Free || avoidedCells_[i]) return settings_.tightCost;
  const float nearness = 1.0f - room_[i] / settings_.room;
  return 1.0f + (settings_.nearWallCost - 1.0f) * nearness;
}

// Identifies the colliders in a block and their poses, so Survey can tell whether anything there
// appeared, left, moved, turned or was scaled. The bottom row of the matrix is skipped because it
// is constant for such poses.
std::uint64_t WalkPlanner::Signature(std::span<engine::Collider* const> found) const {
  // Added up, so the order the query found them in does not matter.
  std::uint64_t sum = 0;
  for (engine::Collider* collider : found) {
    std::uint64_t hash = Mix(reinterpret_cast<std::uintptr_t>(collider));
    const glm::mat4& pose = collider->transform().localToWorldMatrix();
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 3; ++row) {
        // Each number is rounded before it is mixed in: 1.004 becomes 64 steps and 1.01 becomes
        // 65, so jitter within a step changes nothing. Chaining the hash makes the place of each
        // number count, unlike the sum over colliders.
        hash = Mix(hash ^ static_cast<std::uint64_t>(std::lround(pose[column][row] * kPoseSteps)));
      }
    }
    sum += hash;
  }
  // A real sum that happens to equal kUnknown is moved to 0, so it is not mistaken for a block
  // without a signature.
  return sum == kUnknown ? 0 : sum;
}

glm::ivec2 WalkPlanner::CellOf(glm::vec2 point) const {
  const glm::vec2 local = (point - origin_) / settings_.cell;
  // Floor rather than a plain cast: a point 0.3 cells before the origin must give -1, which
  // Contains rejects, where a cast would give cell 0.
  return {static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))};
}

// Cells are stored row by row. With 10 columns, index 23 is column 3 of row 2, and its centre lies
// 3.5 and 2.5 cells from the origin.
glm::vec2 WalkPlanner::CentreOf(int index) const {
  return origin_ + (glm::vec2(index % columns_, index / columns_) + 0.5f) * settings_.cell;
}

bool WalkPlanner::Contains(glm::vec2 point) const {
  const glm::ivec2 c = CellOf(point);
  return surveyed() && c.x >= 0 && c.y >= 0 && c.x < columns_ && c.y < rows_;
}

WalkPlanner::Cell WalkPlanner::At(glm::vec2 point) const {
  if (!Contains(point)) return Cell::Free;  // beyond the map nothing is known to be in the way
  const glm::ivec2 c = CellOf(point);
  return cells_[static_cast<std::size_t>(Index(c.x, c.y))];
}

bool WalkPlanner::Blocked(glm::vec2 point) const { return At(point) == Cell::Blocked; }

void WalkPlanner::Flood(glm::vec3 from) {
  region_.assign(cells_.size(), 0);
  if (!Contains({from.x, from.z})) return;
  const glm::ivec2 start = CellOf({from.x, from.z});
  // After both passes 0 means not reached, 1 reached by way of tight cells, and 2 reached over
  // free cells alone, apart from the escape near the start. The order matters: a pass goes only
  // through cells with a lower mark, so a later pass with 1 could not cross cells already marked
  // 2.
  Spread(Index(start.x, start.y), 1, false);
  Spread(Index(start.x, start.y), 2, true);
}

void WalkPlanner::Spread(int first, std::uint8_t mark, bool freeOnly) {
  const glm::vec2 origin = CentreOf(first);
  frontier_.assign(1, first);
  region_[static_cast<std::size_t>(first)] = mark;
  while (!frontier_.empty()) {
    const int index = frontier_.back();
    frontier_.pop_back();
    const bool escaping =
        cells_[static_cast<std::size_t>(index)] != Cell::Free && glm::length(CentreOf(index) - origin) < kEscape;
    const int x = index % columns_;
    const int z = index / columns_;
    for (int s = 0; s < 4; ++s) {
      const int nx = x + kSteps[static_cast<std::size_t>(s)].x;
      const int nz = z + kSteps[static_cast<std::size_t>(s)].y;
      if (nx < 0 || nz < 0 || nx >= columns_ || nz >= rows_) continue;
      const int next = Index(nx, nz);
      const Cell cell = cells_[static_cast<std::size_t>(next)];
      const bool open = cell == Cell::Free || (!freeOnly && cell == Cell::Tight);
      if ((!open && !escaping) || region_[static_cast<std::size_t>(next)] >= mark) continue;
      region_[static_cast<std::size_t>(next)] = mark;
      frontier_.push_back(next);
    }
  }
}

bool WalkPlanner::Reachable(glm::vec3 point, float reach, bool freeOnly) const {
  if (region_.size() != cells_.size() || !surveyed()) return false;
  const std::uint8_t needed = freeOnly ? 2 : 1;
  const glm::vec2 centre(point.x, point.z);
  const glm::ivec2 low = glm::max(CellOf(centre - glm::vec2(reach)), glm::ivec2(0));
  const glm::ivec2 high = glm::min(CellOf(centre + glm::vec2(reach)), glm::ivec2(columns_ - 1, rows_ - 1));
  for (int z = low.y; z <= high.y; ++z) {
    for (int x = low.x; x <= high.x; ++x) {
      const int index = Index(x, z);
      if (region_[static_cast<std::size_t>(index)] < needed || cells_[static_cast<std::size_t>(index)] == Cell::Blocked)
        continue;
      if (glm::length(CentreOf(index) - centre) <= reach) return true;
    }
  }
  return false;
}

// Samples the line at most half a cell apart, both ends included. With cells of 0.5, a length of
// 1.1 is cut into 5 stretches and 6 points are tested. At least one stretch is used, so equal
// points do not divide by zero.
bool WalkPlanner::Clear(glm::vec2 from, glm::vec2 to) const {
  const float length = glm::length(to - from);
  const int samples = std::max(1, static_cast<int>(std::ceil(length / (settings_.cell * 0.5f))));
  for (int i = 0; i <= samples; ++i) {
    if (Blocked(from + (to - from) * (static_cast<float>(i) / samples))) return false;
  }
  return true;
}

// An A* search over the grid from the cell of `from` to the first cell taken whose centre lies
// within `reach` of `to`. On failure it returns false with `path` empty, either because the start
// is off the map or because no way exists.
bool WalkPlanner::Plan(glm::vec3 from, glm::vec3 to, float reach, std::vector<glm::vec3>& path) {
  path.clear();
  const glm::vec2 start(from.x, from.z);
  const glm::vec2 target(to.x, to.z);
  if (!Contains(start)) return false;
  // A cell's corner is about 0.71 cells from its centre, so 0.75 makes sure that the centre of the
  // target's own cell counts as arrived, however small the reach asked for.
  reach = std::max(reach, settings_.cell * 0.75f);
  const std::size_t count = cells_.size();
  cost_.assign(count, kInfinity);
  parent_.assign(count, -1);
  open_.clear();

  const glm::ivec2 startCell = CellOf(start);
  const int first = Index(startCell.x, startCell.y);
  cost_[static_cast<std::size_t>(first)] = 0;
  // The straight distance left to the edge of the goal circle. The reach is taken off because the
  // walk may end anywhere within it.
  const auto heuristic = [&](int index) { return std::max(0.0f, glm::length(CentreOf(index) - target) - reach); };
  open_.push_back({heuristic(first), first});
  const auto later = std::greater<std::pair<float, int>>();
  int goal = -1;
  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), later);
    const auto [estimate, index] = open_.back();
    open_.pop_back();
    const float reached = cost_[static_cast<std::size_t>(index)];
    // A cheaper way to a cell adds a second entry instead of changing the first. If a cell was
    // queued at 9 and then at 7, the 7 is handled first and the 9 is dropped here. The small
    // margin absorbs rounding.
    if (estimate > reached + heuristic(index) + 1e-4f) continue;  // a stale entry
    const Cell here = cells_[static_cast<std::size_t>(index)];
    if (here != Cell::Blocked && glm::length(CentreOf(index) - target) <= reach) {
      goal = index;
      break;
    }
    const int x = index % columns_;
    const int z = index / columns_;
    for (const glm::ivec2 step : kSteps) {
      const int nx = x + step.x;
      const int nz = z + step.y;
      if (nx < 0 || nz < 0 || nx >= columns_ || nz >= rows_) continue;
      const int next = Index(nx, nz);
      const Cell cell = cells_[static_cast<std::size_t>(next)];
      // Blocked cells may be entered only from another blocked cell, while the cost so far is
      // under kEscape. This lets a start inside a wall's margin get out. The limit is on weighted
      // cost, so where steps cost more than 1 it allows less distance than the straight-line limit
      // in Spread.
      if (cell == Cell::Blocked && !(here == Cell::Blocked && reached < kEscape)) continue;
      // No cutting a blocked corner on a diagonal.
      if (step.x != 0 && step.y != 0 &&
          (cells_[static_cast<std::size_t>(Index(nx, z))] == Cell::Blocked ||
           cells_[static_cast<std::size_t>(Index(x, nz))] == Cell::Blocked) &&
          here != Cell::Blocked) {
        continue;
      }
      const float length = (step.x != 0 && step.y != 0 ? 1.41421f : 1.0f) * settings_.cell;
      const float total = reached + length * StepCost(next);
      if (total >= cost_[static_cast<std::size_t>(next)]) continue;
      cost_[static_cast<std::size_t>(next)] = total;
      parent_[static_cast<std::size_t>(next)] = index;
      open_.push_back({total + heuristic(next), next});
      std::push_heap(open_.begin(), open_.end(), later);
    }
  }
  if (goal < 0) return false;

  trail_.clear();
  // Follows the parents back from the goal and then turns the list round. The start cell is left
  // out, so the trail is empty when the walk already begins at a goal cell.
  for (int at = goal; at != first; at = parent_[static_cast<std::size_t>(at)]) trail_.push_back(at);
  std::reverse(trail_.begin(), trail_.end());
  const glm::vec2 goalCentre = CentreOf(goal);
  // The way ends at the exact target if that can be walked to in a straight line from the goal
  // cell; otherwise, as with a target inside a wall, it ends at the goal cell's centre.
  const bool targetFree =
      At(target) != Cell::Blocked && glm::length(goalCentre - target) <= reach && Clear(goalCentre, target);
  Straighten(start, trail_, targetFree ? target : goalCentre, to.y, path);
  return true;
}

void WalkPlanner::Straighten(glm::vec2 from, const std::vector<int>& cells, glm::vec2 end, float height,
                             std::vector<glm::vec3>& path) const {
  // From each corner, on to the farthest later cell that a straight walk reaches without passing
  // blocked cells, nor nearer a wall than the planned way between them goes.
  glm::vec2 corner = from;
  std::size_t i = 0;
  bool trailAvoided = false;
  const auto roomOn = [&](glm::vec2 a, glm::vec2 b, float needed) {
    const float length = glm::length(b - a);
    const int samples = std::max(1, static_cast<int>(std::ceil(length / (settings_.cell * 0.5f))));
    for (int s = 0; s <= samples; ++s) {
      const glm::vec2 at = a + (b - a) * (static_cast<float>(s) / samples);
      // The slack forgives small differences in sampling: if the trail had 0.6 of room, a sample
      // with 0.5 passes (0.63) and one with 0.45 fails (0.58).
      if (At(at) == Cell::Blocked || RoomAt(at) + kRoomSlack < needed) return false;
      // A shortcut may cross avoided ground only if the trail it replaces does so too. The flag is
      // captured by reference, so it follows the loop below as the stretch grows.
      if (!trailAvoided && Avoided(at)) return false;
    }
    return true;
  };
  while (i < cells.size()) {
    std::size_t best = i;
    // Room and avoidance start afresh at each corner, so a narrow gap passed earlier does not
    // loosen the demands on the next stretch.
    float trailRoom = std::min(settings_.room, RoomAt(corner));
    trailAvoided = Avoided(corner);
    for (std::size_t j = i; j < cells.size(); ++j) {
      const glm::vec2 point = j + 1 == cells.size() ? end : CentreOf(cells[j]);
      trailRoom = std::min(trailRoom, room_[static_cast<std::size_t>(cells[j])]);
      trailAvoided = trailAvoided || avoidedCells_[static_cast<std::size_t>(cells[j])];
      // The first cell that fails ends the stretch, even if a later one could be seen again.
      // `best` begins at `i`, so at least one cell is used up each round and the loop ends.
      if (!roomOn(corner, point, trailRoom)) break;
      best = j;
    }
    corner = best + 1 == cells.size() ? end : CentreOf(cells[best]);
    path.push_back({corner.x, height, corner.y});
    i = best + 1;
  }
  // An empty trail gives no corners, yet the caller still gets the end point to walk to.
  if (path.empty()) path.push_back({end.x, height, end.y});
}
