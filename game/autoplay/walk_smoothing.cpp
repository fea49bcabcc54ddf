// The walk planner's smoothing: the searched cells straightened into a few corner points.
#include <algorithm>
#include <cmath>

#include "game/autoplay/walk_planner.h"

namespace {

// How much nearer a wall a straightened stretch may pass than the planned cells did (a sample on a
// cell's edge rather than its middle).
constexpr float kRoomSlack = 0.13f;

}  // namespace

bool WalkPlanner::Clear(glm::vec2 from, glm::vec2 to) const {
  const float length = glm::length(to - from);
  const int samples = std::max(1, static_cast<int>(std::ceil(length / (settings_.cell * 0.5f))));
  for (int i = 0; i <= samples; ++i) {
    if (Blocked(from + (to - from) * (static_cast<float>(i) / samples))) return false;
  }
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
      if (At(at) == Cell::Blocked || RoomAt(at) + kRoomSlack < needed) return false;
      if (!trailAvoided && Avoided(at)) return false;
    }
    return true;
  };
  while (i < cells.size()) {
    std::size_t best = i;
    float trailRoom = std::min(settings_.room, RoomAt(corner));
    trailAvoided = Avoided(corner);
    for (std::size_t j = i; j < cells.size(); ++j) {
      const glm::vec2 point = j + 1 == cells.size() ? end : CentreOf(cells[j]);
      trailRoom = std::min(trailRoom, room_[static_cast<std::size_t>(cells[j])]);
      trailAvoided = trailAvoided || avoidedCells_[static_cast<std::size_t>(cells[j])];
      if (!roomOn(corner, point, trailRoom)) break;
      best = j;
    }
    corner = best + 1 == cells.size() ? end : CentreOf(cells[best]);
    path.push_back({corner.x, height, corner.y});
    i = best + 1;
  }
  if (path.empty()) path.push_back({end.x, height, end.y});
}
