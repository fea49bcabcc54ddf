#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/layer_mask.h"

namespace engine {
class Collider;
class PhysicsWorld;
class QueryFilter;
}  // namespace engine

// The bot's map of where the player can walk: a grid over the ground around the plot whose cells
// are free, tight (the player only just fits: a doorway, the gap beside a fence post) or blocked,
// from overlap queries of an upright capsule against everything solid. Plans the cheapest 8-way
// path between two points, tight cells costing more and free ones near a wall a little more, so
// the way keeps a person's distance from walls where there is room; straightens it where the way
// is clear without going nearer the walls than the planned way did. The grid is surveyed in
// walk_grid.cpp, searched in walk_search.cpp and the way straightened in walk_smoothing.cpp.
class WalkPlanner {
 public:
  struct Settings {
    float cell = 0.25f;
    float clearance = 0.45f;  // closer to something solid than this is blocked
    float comfort = 0.65f;    // closer than this is tight
    float tightCost = 6;      // a tight cell costs this many free ones
    float room = 0.6f;        // free cells nearer a tight one than this cost more,
    float nearWallCost = 3;   // up to this many free ones right beside it
    float bottom = 0.08f;     // the capsule's lowest point above the ground
    float top = 1.8f;         // and its highest
  };

  WalkPlanner() = default;
  explicit WalkPlanner(const Settings& settings) : settings_(settings) {}

  // Maps the rectangle [low, high] of the ground plane (x, z); colliders on `solid` layers that
  // `filter` (when given) accepts are in the way; triggers never are. Over the same rectangle as
  // the last survey, only the parts where something appeared, went or moved are looked at again.
  void Survey(const engine::PhysicsWorld& world, glm::vec2 low, glm::vec2 high, engine::LayerMask solid,
              const engine::QueryFilter* filter = nullptr);

  // Ground the way keeps off where it can, as it does tight cells (station pads it may not mean to
  // step on): discs of (x, z, radius), from the next survey on.
  void Avoid(std::span<const glm::vec3> discs);

  // The way from `from` to the nearest point within `reach` of `to` that the player can stand on,
  // as corner points ending at that point (at `to` itself when it is free). False when no such
  // point can be reached; the path is then empty. Leaving a blocked start is allowed.
  bool Plan(glm::vec3 from, glm::vec3 to, float reach, std::vector<glm::vec3>& path);

  // Marks which cells the player can walk to from `from` on the current map: through any cell it
  // fits in, and through free cells alone.
  void Flood(glm::vec3 from);
  // Whether some cell within `reach` of `point` was reached by the last Flood (through free cells
  // alone when `freeOnly`: not through a doorway).
  bool Reachable(glm::vec3 point, float reach, bool freeOnly) const;

  // Whether the straight walk between two points stays off blocked cells.
  bool Clear(glm::vec2 from, glm::vec2 to) const;
  bool Blocked(glm::vec2 point) const;
  bool Contains(glm::vec2 point) const;
  bool surveyed() const { return !cells_.empty(); }

 private:
  enum class Cell : std::uint8_t { Free, Tight, Blocked };
  struct Probe;

  void SurveyBlock(const Probe& probe, int bx, int bz, int blockColumns);
  // Looks at the quarters of the square of `size` cells from (x0, z0), down to single cells.
  void LookInside(const Probe& probe, int x0, int z0, int size);
  void Look(const Probe& probe, int x0, int z0, int size);
  glm::vec2 SquareCentre(int x0, int z0, int size) const;
  float SquareRadius(int size) const;  // reaches every corner of the square, and the comfort beyond

  int Index(int x, int z) const { return z * columns_ + x; }
  glm::ivec2 CellOf(glm::vec2 point) const;
  glm::vec2 CentreOf(int index) const;
  Cell At(glm::vec2 point) const;
  void Spread(int first, std::uint8_t mark, bool freeOnly);
  // Per cell: how far the nearest cell that is not free lies (0 for those), up to `room`.
  void MeasureRoom();
  void MarkAvoided();
  float RoomAt(glm::vec2 point) const;
  bool Avoided(glm::vec2 point) const;
  float StepCost(int cell) const;
  // The cheapest way's last cell from `first` to within `reach` of `target`, -1 when none.
  int Search(int first, glm::vec2 target, float reach);
  void Expand(int index, glm::vec2 target, float reach);
  // The neighbour one `step` from `index` the way may go to, -1 when it may not.
  int StepFrom(int index, glm::ivec2 step) const;
  float Estimate(int index, glm::vec2 target, float reach) const;
  void Straighten(glm::vec2 from, const std::vector<int>& cells, glm::vec2 end, float height,
                  std::vector<glm::vec3>& path) const;

  // What the first look over a block found, as one number: the same colliders in the same places
  // give the same signature, and the block's cells stay as they were.
  std::uint64_t Signature(std::span<engine::Collider* const> found) const;

  Settings settings_;
  glm::vec2 origin_{0};
  glm::vec2 extent_{0};
  std::vector<std::uint64_t> signatures_;  // per block of the last survey
  std::vector<engine::Collider*> found_;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<Cell> cells_;
  std::vector<float> room_;
  std::vector<glm::vec3> avoided_;
  std::vector<std::uint8_t> avoidedCells_;  // per cell: 1 inside an avoided disc
  // Kept between plans, so planning reuses its memory.
  std::vector<float> cost_;
  std::vector<int> parent_;
  std::vector<std::pair<float, int>> open_;
  std::vector<int> trail_;
  std::vector<std::uint8_t> region_;  // per cell: 0 out of reach, 1 reached, 2 reached through free cells
  std::vector<int> frontier_;
};
