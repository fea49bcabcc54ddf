/*
 * Compares two vectors axis by axis, so a failure names the component that is off.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace engine::testing {

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
