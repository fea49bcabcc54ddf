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
  return std::any_of(others.begin(), others.end(),
                     [&](glm::vec3 other) { return FlatDistanceSquared(point, other) < limit; });
}

bool NearLow(glm::vec3 point, std::span<const glm::vec3> pieces, const PlantSpots::Rules& rules) {
  const float limit = rules.clearance * rules.clearance;
  return std::any_of(pieces.begin(), pieces.end(), [&](glm::vec3 piece) {
    return piece.y < rules.body && FlatDistanceSquared(point, piece) < limit;
  });
}

}  // namespace

bool PlantSpots::Reaches(glm::vec3 spot, glm::vec3 piece, const Rules& rules) {
  const float above = std::max(0.0f, piece.y - spot.y - rules.height);
  return FlatDistanceSquared(spot, piece) + above * above <= rules.reach * rules.reach;
}

std::vector<glm::vec3> PlantSpots::Choose(std::span<const glm::vec3> pieces, int count, const Rules& rules,
                                          std::span<const glm::vec3> blocked, std::span<const glm::vec3> planted,
                                          const std::function<bool(glm::vec3)>& standable) {
  std::vector<glm::vec3> spots;
  if (pieces.empty() || count <= 0 || rules.step <= 0) return spots;
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const glm::vec3 piece : pieces) {
    low = glm::min(low, glm::vec2(piece.x, piece.z));
    high = glm::max(high, glm::vec2(piece.x, piece.z));
  }
  low -= glm::vec2(rules.reach);
  high += glm::vec2(rules.reach);
  std::vector<glm::vec3> candidates;
  for (float x = low.x; x <= high.x; x += rules.step) {
    for (float z = low.y; z <= high.y; z += rules.step) {
      const glm::vec3 point(x, 0, z);
      if (NearLow(point, pieces, rules) || Near(point, blocked, rules.step)) continue;
      if (!standable || standable(point)) candidates.push_back(point);
    }
  }
  std::vector<bool> covered(pieces.size(), false);
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    covered[p] = std::any_of(planted.begin(), planted.end(),
                             [&](glm::vec3 charge) { return Reaches(charge, pieces[p], rules); });
  }
  for (int n = 0; n < count; ++n) {
    int best = -1;
    int bestScore = 0;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
      int score = 0;
      for (std::size_t p = 0; p < pieces.size(); ++p) {
        if (!covered[p] && Reaches(candidates[c], pieces[p], rules)) ++score;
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
      if (Reaches(spot, pieces[p], rules)) covered[p] = true;
    }
  }
  return spots;
}
