// The walk planner's grid: surveying the ground into free, tight and blocked cells, the room
// beside the walls and the avoided discs.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/autoplay/walk_planner.h"

namespace {

constexpr int kBlock = 8;  // cells per side of the coarse first look
// A block that finds more colliders than this is looked at anew every time.
constexpr std::size_t kMostFound = 512;
constexpr std::uint64_t kUnknown = ~std::uint64_t{0};
// Poses are compared in steps of 1/64 (1.6 cm), so a body resting in place keeps its block's signature.
constexpr float kPoseSteps = 64;

std::uint64_t Mix(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ull;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
  return value ^ (value >> 31);
}

}  // namespace

// One survey's overlap query: an upright capsule of the player's height at a point of the ground.
struct WalkPlanner::Probe {
  const engine::PhysicsWorld& world;
  engine::LayerMask solid;
  const engine::QueryFilter* filter;
  const Settings& settings;

  int Touches(glm::vec2 at, float radius, std::span<engine::Collider*> found) const {
    const float middle = (settings.bottom + settings.top) * 0.5f;
    const float bottom = std::min(settings.bottom + radius, middle);
    const float top = std::max(settings.top - radius, middle);
    return world.OverlapCapsule({at.x, bottom, at.y}, {at.x, top, at.y}, radius, found, solid,
                                engine::QueryTriggerInteraction::Ignore, filter);
  }
  bool Touches(glm::vec2 at, float radius) const {
    std::array<engine::Collider*, 1> first{};
    return Touches(at, radius, first) > 0;
  }
};

void WalkPlanner::Survey(const engine::PhysicsWorld& world, glm::vec2 low, glm::vec2 high, engine::LayerMask solid,
                         const engine::QueryFilter* filter) {
  const float cell = settings_.cell;
  const int columns = std::max(1, static_cast<int>(std::ceil((high.x - low.x) / cell)));
  const int rows = std::max(1, static_cast<int>(std::ceil((high.y - low.y) / cell)));
  const int blockColumns = (columns + kBlock - 1) / kBlock;
  const int blockRows = (rows + kBlock - 1) / kBlock;
  if (!surveyed() || low != origin_ || high != extent_) {
    origin_ = low;
    extent_ = high;
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(columns_ * rows_), Cell::Free);
    signatures_.assign(static_cast<std::size_t>(blockColumns * blockRows), kUnknown);
  }
  found_.resize(kMostFound);
  const Probe probe{world, solid, filter, settings_};
  for (int bz = 0; bz < blockRows; ++bz) {
    for (int bx = 0; bx < blockColumns; ++bx) SurveyBlock(probe, bx, bz, blockColumns);
  }
  MeasureRoom();
  MarkAvoided();
}

// Most of the ground is open: one look per block of cells, then per quarter of a block where it
// found something, and cell by cell only in the quarters that did.
void WalkPlanner::SurveyBlock(const Probe& probe, int bx, int bz, int blockColumns) {
  const int x0 = bx * kBlock;
  const int z0 = bz * kBlock;
  const int count = probe.Touches(SquareCentre(x0, z0, kBlock), SquareRadius(kBlock), found_);
  const std::uint64_t signature = count >= static_cast<int>(found_.size())
                                      ? kUnknown
                                      : Signature(std::span(found_).first(static_cast<std::size_t>(count)));
  std::uint64_t& known = signatures_[static_cast<std::size_t>(bz * blockColumns + bx)];
  if (signature == known && signature != kUnknown) return;
  known = signature;
  for (int z = z0; z < std::min(z0 + kBlock, rows_); ++z) {
    std::fill_n(cells_.begin() + Index(x0, z), std::min(kBlock, columns_ - x0), Cell::Free);
  }
  if (count > 0) LookInside(probe, x0, z0, kBlock);
}

void WalkPlanner::LookInside(const Probe& probe, int x0, int z0, int size) {
  const int step = size / 2;
  for (int z = z0; z < std::min(z0 + size, rows_); z += step) {
    for (int x = x0; x < std::min(x0 + size, columns_); x += step) Look(probe, x, z, step);
  }
}

void WalkPlanner::Look(const Probe& probe, int x0, int z0, int size) {
  const glm::vec2 centre = SquareCentre(x0, z0, size);
  if (size > 1) {
    if (probe.Touches(centre, SquareRadius(size))) LookInside(probe, x0, z0, size);
    return;
  }
  if (!probe.Touches(centre, settings_.comfort)) return;
  cells_[static_cast<std::size_t>(Index(x0, z0))] =
      probe.Touches(centre, settings_.clearance) ? Cell::Blocked : Cell::Tight;
}

glm::vec2 WalkPlanner::SquareCentre(int x0, int z0, int size) const {
  return origin_ + glm::vec2(x0, z0) * settings_.cell + glm::vec2(size * settings_.cell * 0.5f);
}

float WalkPlanner::SquareRadius(int size) const { return size * settings_.cell * 0.5f * 1.4143f + settings_.comfort; }

void WalkPlanner::Avoid(std::span<const glm::vec3> discs) { avoided_.assign(discs.begin(), discs.end()); }

void WalkPlanner::MarkAvoided() {
  avoidedCells_.assign(cells_.size(), 0);
  for (const glm::vec3 disc : avoided_) {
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
  if (!Contains(point)) return settings_.room;
  const glm::ivec2 c = CellOf(point);
  return room_[static_cast<std::size_t>(Index(c.x, c.y))];
}

bool WalkPlanner::Avoided(glm::vec2 point) const {
  if (!Contains(point)) return false;
  const glm::ivec2 c = CellOf(point);
  return avoidedCells_[static_cast<std::size_t>(Index(c.x, c.y))] != 0;
}

float WalkPlanner::StepCost(int index) const {
  const std::size_t i = static_cast<std::size_t>(index);
  if (cells_[i] != Cell::Free || avoidedCells_[i]) return settings_.tightCost;
  const float nearness = 1.0f - room_[i] / settings_.room;
  return 1.0f + (settings_.nearWallCost - 1.0f) * nearness;
}

std::uint64_t WalkPlanner::Signature(std::span<engine::Collider* const> found) const {
  // Added up, so the order the query found them in does not matter.
  std::uint64_t sum = 0;
  for (engine::Collider* collider : found) {
    std::uint64_t hash = Mix(reinterpret_cast<std::uintptr_t>(collider));
    const glm::mat4& pose = collider->transform().localToWorldMatrix();
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 3; ++row) {
        hash = Mix(hash ^ static_cast<std::uint64_t>(std::lround(pose[column][row] * kPoseSteps)));
      }
    }
    sum += hash;
  }
  return sum == kUnknown ? 0 : sum;
}

glm::ivec2 WalkPlanner::CellOf(glm::vec2 point) const {
  const glm::vec2 local = (point - origin_) / settings_.cell;
  return {static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))};
}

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
