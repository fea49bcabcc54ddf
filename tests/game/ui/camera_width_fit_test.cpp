// The world shows as wide on a tall phone as on a 9:16 one.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "game/ui/camera_width_fit.h"

namespace {

float HorizontalFieldOfView(float vertical, float aspect) {
  return glm::degrees(2 * std::atan(std::tan(glm::radians(vertical) / 2) * aspect));
}

TEST(CameraWidthFit, TallerScreensOpenTheViewToTheReferenceWidthWiderOnesKeepIt) {
  CameraWidthFit fit;
  const float reference = HorizontalFieldOfView(55, 9.0f / 16.0f);
  const struct {
    const char* name;
    float aspect;
    bool opened;
  } cases[] = {{"9:16", 540.0f / 960.0f, false},
               {"1080x2340", 1080.0f / 2340.0f, true},
               {"very tall", 0.3f, true},
               {"landscape", 960.0f / 540.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const float vertical = fit.FieldOfViewFor(c.aspect);
    if (c.opened) {
      EXPECT_GT(vertical, 55);
      EXPECT_NEAR(HorizontalFieldOfView(vertical, c.aspect), reference, 0.01f);
    } else {
      EXPECT_FLOAT_EQ(vertical, 55);
    }
  }
}

}  // namespace
