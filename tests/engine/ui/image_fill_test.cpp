#include <gmock/gmock.h>

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/image_geometry.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Sums half the absolute cross product of two edges per triangle, so winding does not matter. For
// (0,0), (4,0), (0,3) that is 12 / 2 = 6. Overlapping triangles count twice, so an overlap shows
// up as too large an area. An empty list gives 0.
float Area(const std::vector<UiLocalVertex>& triangles) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// Averages the triangle centres weighted by area, so the way the shape is cut into triangles does
// not shift the result.
glm::vec2 Centroid(const std::vector<UiLocalVertex>& triangles) {
  glm::vec2 sum(0);
  float area = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
    const float w = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    sum += (a + b + c) / 3.0f * w;
    area += w;
  }
  // An empty fill has no area to divide by; the zero returned matches the centred sign its cases
  // expect.
  return area > 0 ? sum / area : glm::vec2(0);
}

struct FillCase {
  friend void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }
  const char* name;
  FillMethod method;
  // One of the FillOrigin values; which of them applies depends on the method.
  int origin;
  bool clockwise;
  float amount;
  float coveredFraction;
  glm::vec2 centroidSign;  // which side of the centre the drawn part lies on (0: centred)
};

class ImageFillTest : public UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, CoversTheExpectedPartOfTheRectangle) {
  const FillCase& c = GetParam();
  Image& image = AddElementWith<Image>("Fill", nullptr, {300, 120});
  image.SetType(ImageType::Filled);
  image.SetFillMethod(c.method);
  image.SetFillOrigin(c.origin);
  image.SetFillClockwise(c.clockwise);
  image.SetFillAmount(c.amount);
  std::vector<UiLocalVertex> triangles;
  image.Populate(triangles);
  // The tolerance is 3.6 square units out of 36,000.
  EXPECT_NEAR(Area(triangles) / (300.0f * 120.0f), c.coveredFraction, 1e-4f);
  const glm::vec2 centroid = Centroid(triangles);
  for (int axis = 0; axis < 2; ++axis) {
    // Multiplying by the expected sign turns both sides into one test for a positive value. A
    // quarter from the left covers x from -150 to -75, so its centroid of -112.5 times -1 gives
    // 112.5.
    const float side = c.centroidSign[axis] == 0 ? 0.0f : centroid[axis] * c.centroidSign[axis];
    if (c.centroidSign[axis] == 0) {
      EXPECT_NEAR(centroid[axis], 0.0f, 1.0f) << "axis " << axis;
    } else {
      EXPECT_GT(side, 1.0f) << "axis " << axis;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, ImageFillTest,
    ::testing::Values(
        FillCase{"HorizontalEmpty", FillMethod::Horizontal, FillOrigin::Left, true, 0, 0, {0, 0}},
        FillCase{"HorizontalQuarterFromLeft", FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, 0.25f, {-1, 0}},
        FillCase{"HorizontalHalfFromRight", FillMethod::Horizontal, FillOrigin::Right, true, 0.5f, 0.5f, {1, 0}},
        FillCase{"HorizontalFull", FillMethod::Horizontal, FillOrigin::Left, true, 1, 1, {0, 0}},
        FillCase{"VerticalThirdFromBottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.3f, 0.3f, {0, -1}},
        FillCase{"VerticalHalfFromTop", FillMethod::Vertical, FillOrigin::Top, true, 0.5f, 0.5f, {0, 1}},
        FillCase{"RadialEmpty", FillMethod::Radial360, FillOrigin::RadialBottom, true, 0, 0, {0, 0}},
        FillCase{
            "RadialEighthReachesACorner", FillMethod::Radial360, FillOrigin::RadialTop, true, 0.125f, 0.125f, {1, 1}},
        FillCase{
            "RadialQuarterClockwiseFromTop", FillMethod::Radial360, FillOrigin::RadialTop, true, 0.25f, 0.25f, {1, 1}},
        FillCase{
            "RadialQuarterCounterFromTop", FillMethod::Radial360, FillOrigin::RadialTop, false, 0.25f, 0.25f, {-1, 1}},
        FillCase{"RadialHalfClockwiseFromBottom",
                 FillMethod::Radial360,
                 FillOrigin::RadialBottom,
                 true,
                 0.5f,
                 0.5f,
                 {-1, 0}},
        FillCase{"RadialThreeQuartersFromRight",
                 FillMethod::Radial360,
                 FillOrigin::RadialRight,
                 false,
                 0.75f,
                 0.75f,
                 {-1, 1}},
        FillCase{"RadialFull", FillMethod::Radial360, FillOrigin::RadialLeft, true, 1, 1, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, RadialFillGrowsSteadilyWithTheAmount) {
  Image& image = AddElementWith<Image>("Dial", nullptr, {200, 200});
  image.SetType(ImageType::Filled);
  image.SetFillMethod(FillMethod::Radial360);
  float previous = 0;
  // Starting at 1 with `previous` at 0 also demands that the smallest step, 1/40, draws something.
  // The last step is the full dial.
  for (int step = 1; step <= 40; ++step) {
    image.SetFillAmount(static_cast<float>(step) / 40);
    std::vector<UiLocalVertex> triangles;
    image.Populate(triangles);
    const float area = Area(triangles);
    EXPECT_GT(area, previous) << "step " << step;
    previous = area;
  }
}

TEST_F(UiTest, FilledBarWithBordersKeepsItsCapUnstretched) {
  Sprite rounded = *Sprite::Create(std::make_shared<Texture>(glm::ivec2(64), TextureFormat::Rgba8,
                                                             std::vector<std::uint8_t>(64 * 64 * 4, 255), false));
  rounded.border = {16, 16, 16, 16};
  Image& bar = AddElementWith<Image>("Bar", nullptr, {400, 64});
  bar.SetSprite(&rounded);
  bar.SetType(ImageType::Filled);
  bar.SetFillAmount(0.5f);
  std::vector<UiLocalVertex> triangles;
  bar.Populate(triangles);
  EXPECT_NEAR(Area(triangles), 200.0f * 64.0f, 1e-2f);
  float maxX = -1e9f;
  for (const auto& v : triangles) {
    maxX = std::max(maxX, v.position.x);
    // The left cap's 16 pixels map to the sprite's first quarter.
    if (std::abs(v.position.x - (-200 + 16)) < 1e-3f) {
      EXPECT_NEAR(v.uv.x, 0.25f, 1e-5f);
    }
  }
  EXPECT_NEAR(maxX, 0.0f, 1e-3f);
}

// Values past either end become exactly that end, so the comparison needs no tolerance.
TEST_F(UiTest, FillAmountIsClampedToTheUnitRange) {
  Image& image = AddElementWith<Image>("Fill");
  image.SetFillAmount(1.5f);
  EXPECT_EQ(image.fillAmount(), 1.0f);
  image.SetFillAmount(-2);
  EXPECT_EQ(image.fillAmount(), 0.0f);
}

}  // namespace
}  // namespace engine::testing
