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
  // Height costs nothing up to `height` above the spot. With reach 2 and height 3, a piece 4.5 up
  // has 1.5 left over, so it is reached only within about 1.32 on the ground (1.32² + 1.5² ≈ 4).
  const float above = std::max(0.0f, piece.y - spot.y - rules.height);
  return FlatDistanceSquared(spot, piece) + above * above <= rules.reach * rules.reach;
}

namespace {

// The grid points around the pieces' ground outline that are free to stand on.
std::vector<glm::vec3> Candidates(std::span<const glm::vec3> pieces, const PlantSpots::Rules& rules,
                                  std::span<const glm::vec3> blocked, const std::function<bool(glm::vec3)>& standable) {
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
  return candidates;
}

int NewlyReached(glm::vec3 spot, std::span<const glm::vec3> pieces, const std::vector<bool>& covered,
                 const PlantSpots::Rules& rules) {
  int score = 0;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (!covered[p] && PlantSpots::Reaches(spot, pieces[p], rules)) ++score;
  }
  return score;
}

// The candidate that reaches most pieces no charge reaches yet; -1 when none reaches any.
int Best(std::span<const glm::vec3> candidates, std::span<const glm::vec3> pieces, const std::vector<bool>& covered,
         const PlantSpots::Rules& rules) {
  int best = -1;
  int bestScore = 0;
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    const int score = NewlyReached(candidates[c], pieces, covered, rules);
    if (score > bestScore) {
      bestScore = score;
      best = static_cast<int>(c);
    }
  }
  return best;
}

void Cover(glm::vec3 charge, std::span<const glm::vec3> pieces, std::vector<bool>& covered,
           const PlantSpots::Rules& rules) {
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (PlantSpots::Reaches(charge, pieces[p], rules)) covered[p] = true;
  }
}

}  // namespace

std::vector<glm::vec3> PlantSpots::Choose(std::span<const glm::vec3> pieces, int count, const Rules& rules,
                                          std::span<const glm::vec3> blocked, std::span<const glm::vec3> planted,
                                          const std::function<bool(glm::vec3)>& standable) {
  std::vector<glm::vec3> spots;
  if (pieces.empty() || count <= 0 || rules.step <= 0) return spots;
  const std::vector<glm::vec3> candidates = Candidates(pieces, rules, blocked, standable);
  std::vector<bool> covered(pieces.size(), false);
  for (const glm::vec3 charge : planted) Cover(charge, pieces, covered, rules);
  for (int n = 0; n < count; ++n) {
    const int best = Best(candidates, pieces, covered, rules);
    if (best < 0) break;
    const glm::vec3 spot = candidates[static_cast<std::size_t>(best)];
    spots.push_back(spot);
    Cover(spot, pieces, covered, rules);
  }
  return spots;
}
