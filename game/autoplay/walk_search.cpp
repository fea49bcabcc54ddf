// The walk planner's search: the cheapest way over the grid's cells, and the cells the player
// can walk to.
#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include "game/autoplay/walk_planner.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::max();
constexpr std::array<glm::ivec2, 8> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
// Near a blocked start the player may still be inside its cells' margin; it may walk out of them.
constexpr float kEscape = 1.0f;

}  // namespace

void WalkPlanner::Flood(glm::vec3 from) {
  region_.assign(cells_.size(), 0);
  if (!Contains({from.x, from.z})) return;
  const glm::ivec2 start = CellOf({from.x, from.z});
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

bool WalkPlanner::Plan(glm::vec3 from, glm::vec3 to, float reach, std::vector<glm::vec3>& path) {
  path.clear();
  const glm::vec2 start(from.x, from.z);
  const glm::vec2 target(to.x, to.z);
  if (!Contains(start)) return false;
  reach = std::max(reach, settings_.cell * 0.75f);
  const glm::ivec2 startCell = CellOf(start);
  const int first = Index(startCell.x, startCell.y);
  const int goal = Search(first, target, reach);
  if (goal < 0) return false;

  trail_.clear();
  for (int at = goal; at != first; at = parent_[static_cast<std::size_t>(at)]) trail_.push_back(at);
  std::reverse(trail_.begin(), trail_.end());
  const glm::vec2 goalCentre = CentreOf(goal);
  const bool targetFree =
      At(target) != Cell::Blocked && glm::length(goalCentre - target) <= reach && Clear(goalCentre, target);
  Straighten(start, trail_, targetFree ? target : goalCentre, to.y, path);
  return true;
}

float WalkPlanner::Estimate(int index, glm::vec2 target, float reach) const {
  return std::max(0.0f, glm::length(CentreOf(index) - target) - reach);
}

int WalkPlanner::Search(int first, glm::vec2 target, float reach) {
  const std::size_t count = cells_.size();
  cost_.assign(count, kInfinity);
  parent_.assign(count, -1);
  open_.clear();
  cost_[static_cast<std::size_t>(first)] = 0;
  open_.push_back({Estimate(first, target, reach), first});
  const auto later = std::greater<std::pair<float, int>>();
  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), later);
    const auto [estimate, index] = open_.back();
    open_.pop_back();
    const float reached = cost_[static_cast<std::size_t>(index)];
    if (estimate > reached + Estimate(index, target, reach) + 1e-4f) continue;  // a stale entry
    if (cells_[static_cast<std::size_t>(index)] != Cell::Blocked && glm::length(CentreOf(index) - target) <= reach) {
      return index;
    }
    Expand(index, target, reach);
  }
  return -1;
}

void WalkPlanner::Expand(int index, glm::vec2 target, float reach) {
  const float reached = cost_[static_cast<std::size_t>(index)];
  const auto later = std::greater<std::pair<float, int>>();
  for (const glm::ivec2 step : kSteps) {
    const int next = StepFrom(index, step);
    if (next < 0) continue;
    const float length = (step.x != 0 && step.y != 0 ? 1.41421f : 1.0f) * settings_.cell;
    const float total = reached + length * StepCost(next);
    if (total >= cost_[static_cast<std::size_t>(next)]) continue;
    cost_[static_cast<std::size_t>(next)] = total;
    parent_[static_cast<std::size_t>(next)] = index;
    open_.push_back({total + Estimate(next, target, reach), next});
    std::push_heap(open_.begin(), open_.end(), later);
  }
}

int WalkPlanner::StepFrom(int index, glm::ivec2 step) const {
  const int x = index % columns_;
  const int z = index / columns_;
  const int nx = x + step.x;
  const int nz = z + step.y;
  if (nx < 0 || nz < 0 || nx >= columns_ || nz >= rows_) return -1;
  const auto blocked = [&](int cx, int cz) { return cells_[static_cast<std::size_t>(Index(cx, cz))] == Cell::Blocked; };
  const bool here = blocked(x, z);
  if (blocked(nx, nz) && !(here && cost_[static_cast<std::size_t>(index)] < kEscape)) return -1;
  // No cutting a blocked corner on a diagonal.
  const bool diagonal = step.x != 0 && step.y != 0;
  if (diagonal && !here && (blocked(nx, z) || blocked(x, nz))) return -1;
  return Index(nx, nz);
}
