#include "game/unwired/easing_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Ease = EasingEffects::Ease;
constexpr int kEaseCount = 32;

Ease EaseAt(int index) { return static_cast<Ease>(index); }

TEST(EasingEffects, KnownValues) {
  EXPECT_FLOAT_EQ(EasingEffects::Linear(0, 1, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(EasingEffects::EaseInQuad(0, 10, 0.5f), 2.5f);
  EXPECT_FLOAT_EQ(EasingEffects::EaseOutBounce(0, 1, 1), 1);
  EXPECT_FLOAT_EQ(EasingEffects::EaseOutQuad(0, 10, 0.5f), 7.5f);
  EXPECT_FLOAT_EQ(EasingEffects::EaseInExpo(0, 1, 0.9f), std::pow(2.0f, -1.0f));
}

TEST(EasingEffects, LinearNeverLeavesTheRange) {
  EXPECT_FLOAT_EQ(EasingEffects::Linear(2, 4, -1), 2);
  EXPECT_FLOAT_EQ(EasingEffects::Linear(2, 4, 3), 4);
  EXPECT_FLOAT_EQ(EasingEffects::Spring(2, 4, 5), 4);
}

// Every curve runs from start to end; exponential curves only come within 2^-10 of their far end.
TEST(EasingEffects, EveryCurveStartsAtStartAndEndsAtEnd) {
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE("ease " + std::to_string(i));
    const EasingEffects::Function f = EasingEffects::GetEasingFunction(EaseAt(i));
    ASSERT_NE(f, nullptr);
    const bool expo = EaseAt(i) == Ease::EaseInExpo || EaseAt(i) == Ease::EaseInOutExpo;
    const bool expoEnd = EaseAt(i) == Ease::EaseOutExpo || EaseAt(i) == Ease::EaseInOutExpo;
    EXPECT_NEAR(f(3, 7, 0), 3, expo ? 0.005f : 1e-5f);
    EXPECT_NEAR(f(3, 7, 1), 7, expoEnd ? 0.005f : 1e-5f);
  }
}

// The derivatives agree with the slope of their curves (central differences, away from the
// seams of the piecewise curves and the vertical tangents of the circular ones).
TEST(EasingEffects, DerivativesMatchTheSlopeOfTheirCurves) {
  constexpr float kPoints[] = {0.13f, 0.31f, 0.43f, 0.62f, 0.78f, 0.87f};
  constexpr float h = 1e-3f;
  for (int i = 0; i < kEaseCount; ++i) {
    const EasingEffects::Function f = EasingEffects::GetEasingFunction(EaseAt(i));
    const EasingEffects::Function d = EasingEffects::GetEasingFunctionDerivative(EaseAt(i));
    ASSERT_NE(d, nullptr);
    for (float v : kPoints) {
      SCOPED_TRACE("ease " + std::to_string(i) + " at " + std::to_string(v));
      const float slope = (f(1, 3, v + h) - f(1, 3, v - h)) / (2 * h);
      EXPECT_NEAR(d(1, 3, v), slope, 0.02f * std::max(1.0f, std::abs(slope)));
    }
  }
}

TEST(EasingEffects, AValueOutsideTheEnumerationHasNoCurve) {
  EXPECT_EQ(EasingEffects::GetEasingFunction(EaseAt(kEaseCount)), nullptr);
  EXPECT_EQ(EasingEffects::GetEasingFunctionDerivative(EaseAt(-1)), nullptr);
}

}  // namespace
