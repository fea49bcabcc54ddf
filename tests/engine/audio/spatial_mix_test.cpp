/*
 * Checks ComputeSpatialMix, which turns a source's settings and position, with the listener's
 * pose, into a gain and a level for each side. Settings are given as volume, spatial blend, spread
 * in degrees and maximum distance; results as gain, left and right.
 */
#include <gtest/gtest.h>

#include "engine/audio/spatial_mix.h"

namespace engine {
namespace {

TEST(SpatialMixTest, VolumeFallsLinearlyWithDistanceAndPanFollowsTheSide) {
  // The second vector is the listener's right-hand direction, here +x.
  const ListenerPose listener{{0, 0, 0}, {1, 0, 0}};
  struct Case {
    const char* what;
    SpatialSettings settings;
    glm::vec3 source;
    SpatialMix expected;
  };
  // The blend moves between the 2D and 3D results. At half blend and distance 5 of 10, the gain is
  // midway between 1 and 0.5, so 0.75, and the left side midway between 1 and 0.
  const Case cases[] = {
      {"2D ignores distance and side", {0.8f, 0, 0, 10}, {30, 0, 0}, {0.8f, 1, 1}},
      {"3D at the listener", {1, 1, 0, 10}, {0, 0, 0}, {1, 1, 1}},
      {"3D ahead, half way", {1, 1, 0, 10}, {0, 0, 5}, {0.5f, 1, 1}},
      {"3D at the maximum distance", {1, 1, 0, 10}, {0, 0, 10}, {0, 1, 1}},
      {"3D beyond it", {1, 1, 0, 10}, {0, 0, 25}, {0, 1, 1}},
      {"3D on the right", {1, 1, 0, 10}, {2, 0, 0}, {0.8f, 0, 1}},
      {"3D on the left", {1, 1, 0, 10}, {-2, 0, 0}, {0.8f, 1, 0}},
      {"spread 180 does not pan", {1, 1, 180, 10}, {2, 0, 0}, {0.8f, 1, 1}},
      {"spread 360 mirrors", {1, 1, 360, 10}, {2, 0, 0}, {0.8f, 1, 0}},
      {"half blend", {1, 0.5f, 0, 10}, {5, 0, 0}, {0.75f, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    const SpatialMix mix = ComputeSpatialMix(c.settings, c.source, &listener);
    EXPECT_NEAR(mix.gain, c.expected.gain, 1e-4f) << c.what;
    EXPECT_NEAR(mix.left, c.expected.left, 1e-4f) << c.what;
    EXPECT_NEAR(mix.right, c.expected.right, 1e-4f) << c.what;
  }
}

TEST(SpatialMixTest, TurnedListenerHearsFromItsOwnRight) {
  const ListenerPose facingBack{{0, 0, 0}, {-1, 0, 0}};
  const SpatialMix mix = ComputeSpatialMix({1, 1, 0, 10}, {2, 0, 0}, &facingBack);
  EXPECT_NEAR(mix.left, 1, 1e-4f);
  EXPECT_NEAR(mix.right, 0, 1e-4f);
}

TEST(SpatialMixTest, WithoutAListenerAPlacedSoundPlaysFullAndCentred) {
  // At distance 100 of 10 a listener would hear nothing; without one, the volume of 0.5 stays
  // whole.
  const SpatialMix mix = ComputeSpatialMix({0.5f, 1, 0, 10}, {100, 0, 0}, nullptr);
  EXPECT_FLOAT_EQ(mix.gain, 0.5f);
  EXPECT_FLOAT_EQ(mix.left, 1);
  EXPECT_FLOAT_EQ(mix.right, 1);
}

}  // namespace
}  // namespace engine
