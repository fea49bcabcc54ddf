#include "game/autoplay/plant_spots.h"

#include <algorithm>
#include <limits>

namespace {

float FlatDistanceSquared(glm::vec3 a, glm::vec3 b) {
  const glm::vec2 d(a.x - b.x, a.z - b.z);
  return glm::dot(d, d);
}

bool Near(glm::vec3 point, std::span<const glm::vec3> others, float distance) {
  const float limit = distance * distance;
  return std::any_of(others.begin(), others.end(), [&](glm::vec3 other) { return FlatDistanceSquared(point, other) < limit; });
}

}  // namespace

std::vector<glm::vec3> PlantSpots::Choose(std::span<const glm::vec3> pieces, int count, float reach,
                                          float clearance, float step, std::span<const glm::vec3> blocked,
                                          std::span<const glm::vec3> planted) {
  std::vector<glm::vec3> spots;
  if (pieces.empty() || count <= 0 || step <= 0) return spots;
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const glm::vec3 piece : pieces) {
    low = glm::min(low, glm::vec2(piece.x, piece.z));
    high = glm::max(high, glm::vec2(piece.x, piece.z));
  }
  low -= glm::vec2(reach);
  high += glm::vec2(reach);
  std::vector<glm::vec3> candidates;
  for (float x = low.x; x <= high.x; x += step) {
    for (float z = low.y; z <= high.y; z += step) {
      const glm::vec3 point(x, 0, z);
      if (!Near(point, pieces, clearance) && !Near(point, blocked, step)) candidates.push_back(point);
    }
  }
  const float reachSquared = reach * reach;
  std::vector<bool> covered(pieces.size(), false);
  for (std::size_t p = 0; p < pieces.size(); ++p) covered[p] = Near(pieces[p], planted, reach);
  for (int n = 0; n < count; ++n) {
    int best = -1;
    int bestScore = 0;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
      int score = 0;
      for (std::size_t p = 0; p < pieces.size(); ++p) {
        if (!covered[p] && FlatDistanceSquared(candidates[c], pieces[p]) <= reachSquared) ++score;
      }
      if (score > bestScore) {
        bestScore = score;
        best = static_cast<int>(c);
      }
    }
    if (best < 0) break;
    const glm::vec3 spot = candidates[static_cast<std::size_t>(best)];
    spots.push_back(spot);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      if (FlatDistanceSquared(spot, pieces[p]) <= reachSquared) covered[p] = true;
    }
  }
  return spots;
}
