// The bot's planting spots: the spot that reaches most pieces first, then the most of those left,
// never inside a wall, and none for pieces a planted charge already reaches.
#include "game/autoplay/plant_spots.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A wall of pieces along x at z = 0, from x = 0 to x = 9, and one lone piece far off.
std::vector<glm::vec3> Wall() {
  std::vector<glm::vec3> pieces;
  for (int i = 0; i < 10; ++i) pieces.push_back({static_cast<float>(i), 1, 0});
  pieces.push_back({30, 1, 0});
  return pieces;
}

// Reach 2 on the ground and up to 3 m high, 0.9 m from low pieces, on a half-metre grid.
constexpr PlantSpots::Rules kRules{2, 3, 0.9f, 2.2f, 0.5f};

float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

int Reached(glm::vec3 spot, const std::vector<glm::vec3>& pieces, float reach) {
  int count = 0;
  for (const glm::vec3 piece : pieces) count += FlatDistance(spot, piece) <= reach ? 1 : 0;
  return count;
}

TEST(PlantSpots, EachSpotReachesTheMostPiecesNoEarlierSpotReaches) {
  const std::vector<glm::vec3> pieces = Wall();
  const std::vector<glm::vec3> spots = PlantSpots::Choose(pieces, 3, kRules, {}, {});
  ASSERT_EQ(spots.size(), 3u);
  EXPECT_GE(Reached(spots[0], pieces, 2), Reached(spots[1], pieces, 2));
  EXPECT_GE(Reached(spots[0], pieces, 2), 3);
  for (const glm::vec3 spot : spots) {
    for (const glm::vec3 piece : pieces) EXPECT_GE(FlatDistance(spot, piece), 0.9f);
  }
  // The lone piece comes last, if at all: it is worth one.
  EXPECT_LT(spots[0].x, 20);
}

TEST(PlantSpots, PiecesInReachOfPlantedChargesAndBlockedSpotsAreLeftOut) {
  const std::vector<glm::vec3> pieces = Wall();
  const std::vector<glm::vec3> planted = {{2, 0, 1.2f}, {7, 0, 1.2f}};
  const std::vector<glm::vec3> spots = PlantSpots::Choose(pieces, 1, kRules, {}, planted);
  ASSERT_EQ(spots.size(), 1u);
  int fresh = 0;  // pieces the new spot reaches that no planted charge does
  for (const glm::vec3 piece : pieces) {
    const bool covered = FlatDistance(piece, planted[0]) <= 2 || FlatDistance(piece, planted[1]) <= 2;
    fresh += !covered && FlatDistance(spots[0], piece) <= 2 ? 1 : 0;
  }
  EXPECT_GE(fresh, 1);
  const std::vector<glm::vec3> blocked = spots;
  const std::vector<glm::vec3> again = PlantSpots::Choose(pieces, 1, kRules, blocked, planted);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_GE(FlatDistance(again[0], blocked[0]), 0.5f);
}

TEST(PlantSpots, NothingToReachMeansNoSpot) {
  EXPECT_TRUE(PlantSpots::Choose({}, 3, kRules, {}, {}).empty());
  const std::vector<glm::vec3> pieces = Wall();
  EXPECT_TRUE(PlantSpots::Choose(pieces, 0, kRules, {}, {}).empty());
}

}  // namespace

TEST(PlantSpots, HighPiecesAreReachedFromCloserAndNeedNoClearance) {
  // A wall top at 4.5 m over an empty ground floor: a blast 3 m high with reach 2 gets to it
  // from at most 1.3 m away on the ground, and the player may stand right under it.
  const std::vector<glm::vec3> top = {{0, 4.5f, 0}, {1, 4.5f, 0}, {2, 4.5f, 0}};
  const std::vector<glm::vec3> spots = PlantSpots::Choose(top, 1, kRules, {}, {});
  ASSERT_EQ(spots.size(), 1u);
  EXPECT_EQ(Reached(spots[0], top, 1.33f), 3);
  EXPECT_TRUE(PlantSpots::Reaches({0, 0, 1.3f}, {0, 4.5f, 0}, kRules));
  EXPECT_FALSE(PlantSpots::Reaches({0, 0, 1.4f}, {0, 4.5f, 0}, kRules));
  EXPECT_FALSE(PlantSpots::Reaches({0, 0, 0}, {0, 5.1f, 0}, kRules)) << "out of reach straight above";
}
