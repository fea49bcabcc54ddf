#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/rotation.h"
#include "engine/ui/rect_utility.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

struct LayoutCase {
  friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }
  const char* name;
  glm::vec2 viewport;
  // Anchors and pivot are fractions of the parent and of the element itself. Position and size are
  // in canvas units, before the scale is applied.
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  glm::vec2 expectedMin, expectedMax;  // world (pixel) corners
};

class RectLayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayoutTest, PlacesTheRectangleInPixels) {
  const LayoutCase& c = GetParam();
  camera.viewportSize = c.viewport;
  RectTransform& rect = AddElement("Element");
  rect.SetLayout(c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
  Layout();
  // Take RightPivotHalf: the anchor is (1080, 960), and adding (-10, 100) puts the middle of the
  // right edge at (1070, 1060). A size of 300 x 60 gives x 770 to 1070 and y 1030 to 1090, and
  // scale 0.5 turns that into 385 to 535 and 515 to 545.
  const auto corners = rect.GetWorldCorners();
  // Corner 0 is the lower left and corner 2 the upper right. The elements are not rotated, so
  // these two fix the whole rectangle.
  EXPECT_NEAR(corners[0].x, c.expectedMin.x, 1e-3f);
  EXPECT_NEAR(corners[0].y, c.expectedMin.y, 1e-3f);
  EXPECT_NEAR(corners[2].x, c.expectedMax.x, 1e-3f);
  EXPECT_NEAR(corners[2].y, c.expectedMax.y, 1e-3f);
}

// The canvas matches the width: 1080 wide is scale 1, 540 wide is scale 0.5.
INSTANTIATE_TEST_SUITE_P(
    TwoWindowSizes, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"CentredFull",
                   {1080, 1920},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {200, 100},
                   {440, 910},
                   {640, 1010}},
        LayoutCase{"CentredHalf",
                   {540, 960},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {200, 100},
                   {220, 455},
                   {320, 505}},
        LayoutCase{"TopLeftFull", {1080, 1920}, {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {20, 1840}, {120, 1890}},
        LayoutCase{"TopLeftHalf", {540, 960}, {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {10, 920}, {60, 945}},
        LayoutCase{
            "StretchInsetFull", {1080, 1920}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10}, {1070, 1910}},
        LayoutCase{
            "StretchInsetHalf", {540, 960}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {5, 5}, {535, 955}},
        LayoutCase{
            "BottomBarTallPhone", {1080, 2340}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-40, 150}, {20, 40}, {1060, 190}},
        LayoutCase{"RightPivotHalf",
                   {540, 960},
                   {1, 0.5f},
                   {1, 0.5f},
                   {1, 0.5f},
                   {-10, 100},
                   {300, 60},
                   {385, 515},
                   {535, 545}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, NestedElementsFollowTheirParentsRectangleAndPivot) {
  RectTransform& panel = AddElement("Panel");
  panel.SetLayout({0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {-100, 400});  // 980 x 400, bottom at 100
  RectTransform& corner = AddElement("Corner", &panel.transform(), {50, 50});
  corner.SetLayout({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
  Layout();
  auto corners = corner.GetWorldCorners();
  // The panel spans x 50 to 1030 and y 100 to 500. The child's top right corner is 10 inside that:
  // (1020, 490).
  EXPECT_NEAR(corners[2].x, 1020, 1e-3f);
  EXPECT_NEAR(corners[2].y, 490, 1e-3f);

  // Resizing the parent moves the child at once, before any layout pass.
  panel.SetSizeDelta({-100, 600});
  // The corners are fetched again because the earlier ones are a copy. The panel's pivot is at its
  // bottom, so only the top edge rises, to 700, and the child's corner goes to 690.
  corners = corner.GetWorldCorners();
  EXPECT_NEAR(corners[2].y, 690, 1e-3f);
}

TEST_F(UiTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
  // A widget on a world canvas follows a world point by its transform; layout keeps it there.
  canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
  canvas->rectTransform().SetSizeDelta({400, 400});
  // One world unit is now 100 canvas units, so the world point (1, 3) corresponds to an anchored
  // position of (100, 300).
  canvasObject->transform().SetLocalScale(glm::vec3(0.01f));
  RectTransform& dialog = AddElement("FillDialog", nullptr, {100, 100});
  Layout();
  dialog.transform().SetPosition({1, 3, 0});
  Layout();
  // Further frames follow, so a layout pass that put the widget back to an old anchored position
  // would be noticed.
  Frames(2);
  EXPECT_NEAR(glm::length(dialog.transform().position() - glm::vec3(1, 3, 0)), 0, 1e-3f);
  EXPECT_NEAR(dialog.anchoredPosition().x, 100, 1e-3f);
  EXPECT_NEAR(dialog.anchoredPosition().y, 300, 1e-3f);

  // A widget re-parented with its world position kept takes its new anchored position from it.
  RectTransform& panel = AddElement("Panel", nullptr, {200, 200});
  panel.SetAnchoredPosition({-50, 0});
  dialog.transform().SetParent(&panel.transform(), true);
  Layout();
  EXPECT_NEAR(glm::length(dialog.transform().position() - glm::vec3(1, 3, 0)), 0, 1e-3f);
  // The panel is 50 to the left of the centre, so the same world point is 100 + 50 = 150 from its
  // middle.
  EXPECT_NEAR(dialog.anchoredPosition().x, 150, 1e-3f);
}

TEST_F(UiTest, OffsetsResizeTheRectangleAgainstItsAnchors) {
  RectTransform& rect = AddElement("Content");
  rect.SetLayout({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
  // Moving the lower left offset leaves the upper right one alone, so the height grows by 500 to
  // 1920 + 500 = 2420.
  rect.SetOffsetMin({0, -500});
  EXPECT_EQ(rect.rect().size, glm::vec2(1080, 2420));
  EXPECT_EQ(rect.offsetMin(), glm::vec2(0, -500));
  EXPECT_EQ(rect.offsetMax(), glm::vec2(0, 0));
  rect.SetOffsetMin({0, 0});
  EXPECT_EQ(rect.rect().size, glm::vec2(1080, 1920));
}

TEST_F(UiTest, ScaleFactorBlendsWidthAndHeightLogarithmically) {
  const glm::vec2 tall(1080, 2340);
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor(tall, Canvas::kDefaultReferenceResolution, 0), 1.0f);
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor(tall, Canvas::kDefaultReferenceResolution, 1), 2340.0f / 1920.0f);
  // Halfway in logarithms is the geometric mean of the two scales: sqrt(1 * 1.21875) is about
  // 1.104, where a plain average would give 1.109.
  EXPECT_NEAR(Canvas::ScaleFactorFor(tall, Canvas::kDefaultReferenceResolution, 0.5f), std::sqrt(2340.0f / 1920.0f),
              1e-5f);

  camera.viewportSize = {720, 1280};
  canvas->SetMatchWidthOrHeight(1);
  Layout();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1280.0f / 1920.0f);
  // At a scale of 2/3 the 720 pixels of width are 1080 canvas units, since this window has the
  // reference's proportions.
  EXPECT_NEAR(canvas->rectTransform().rect().width(), 1080, 1e-3f);
}

TEST_F(UiTest, ScreenPointRoundTripsThroughARotatedScaledElement) {
  camera.viewportSize = {720, 1280};
  RectTransform& rect = AddElement("Dial", nullptr, {300, 200});
  rect.SetAnchoredPosition({-120, 250});
  rect.transform().SetLocalEulerAngles({0, 0, 30});
  rect.transform().SetLocalScale({1.5f, 0.75f, 1});
  Layout();
  // The pivot, the lower left corner of the 300 x 200 rectangle, a point near the opposite corner,
  // and one with no symmetry that would hide swapped axes.
  for (const glm::vec2 local : {glm::vec2(0), glm::vec2(-150, -100), glm::vec2(140, 90), glm::vec2(37, -12)}) {
    // No camera is passed, because on a screen canvas world positions already are pixels.
    const glm::vec2 screen = WorldToScreenPoint(nullptr, rect.transform().TransformPoint({local, 0}));
    glm::vec2 back;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(rect, screen, nullptr, back));
    EXPECT_NEAR(back.x, local.x, 1e-2f);
    EXPECT_NEAR(back.y, local.y, 1e-2f);
  }
  const glm::vec2 centre = WorldToScreenPoint(nullptr, rect.transform().position());
  EXPECT_TRUE(RectangleContainsScreenPoint(rect, centre, nullptr));
  // At canvas scale 2/3 the half sizes are 150 and 50 pixels. Turned by 30 degrees the element
  // reaches about 75 + 43 = 118 pixels above its centre, so 300 is outside.
  EXPECT_FALSE(RectangleContainsScreenPoint(rect, centre + glm::vec2(0, 300), nullptr));
}

TEST_F(UiTest, ScreenPointRoundTripsThroughAWorldCanvasSeenByACamera) {
  camera.viewportSize = {720, 1280};
  const glm::vec3 eye(0, 10, -10);
  const glm::vec3 forward = glm::normalize(-eye);
  camera.viewProjection = glm::perspectiveLH_NO(glm::radians(60.0f), 720.0f / 1280.0f, 0.3f, 500.0f) *
                          glm::lookAtLH(eye, glm::vec3(0), glm::vec3(0, 1, 0));
  // The direction is stored apart from the matrix, so both have to describe the same view. The
  // canvas is expected to align with this one.
  camera.forward = forward;

  canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
  canvas->SetFaceCamera(true);
  canvas->rectTransform().SetSizeDelta({400, 200});
  canvasObject->transform().SetPosition({2, 1, 3});
  canvasObject->transform().SetLocalScale(glm::vec3(0.01f));
  RectTransform& bar = AddElement("Bar", nullptr, {200, 40});
  Layout();
  // A dot product of 1 means that the canvas points the same way as the camera looks, not that it
  // is aimed at the camera's position.
  EXPECT_NEAR(glm::dot(canvasObject->transform().forward(), forward), 1, 1e-5f);

  for (const glm::vec2 local : {glm::vec2(0), glm::vec2(-100, -20), glm::vec2(90, 15)}) {
    const glm::vec2 screen = WorldToScreenPoint(&camera, bar.transform().TransformPoint({local, 0}));
    glm::vec2 back;
    // The result is read only after success is asserted, since the point comes back through the
    // last argument.
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(bar, screen, &camera, back));
    EXPECT_NEAR(back.x, local.x, 0.05f);
    EXPECT_NEAR(back.y, local.y, 0.05f);
  }

  // A widget on a screen canvas placed over a world point lands on that point's pixel.
  GameObject& hudObject = scene().CreateObject("Hud");
  Canvas& hud = hudObject.AddComponent<Canvas>();
  // This second canvas is laid out directly, so that its rectangle has a size and scale before
  // points are converted into it.
  hud.UpdateLayout(camera);
  glm::vec2 local;
  ASSERT_TRUE(WorldPointToLocalPointInRectangle(hud.rectTransform(), {2, 1, 3}, camera, local));
  const glm::vec2 expectedPixel = glm::vec2(camera.WorldToScreenPoint({2, 1, 3}));
  // The canvas transform turns the local point back into pixels, which makes it comparable with
  // the camera's own projection of the same world point.
  EXPECT_NEAR(hud.rectTransform().transform().TransformPoint({local, 0}).x, expectedPixel.x, 1e-2f);
  EXPECT_NEAR(hud.rectTransform().transform().TransformPoint({local, 0}).y, expectedPixel.y, 1e-2f);
  // From the eye this point is at (0, 10, -20). Its dot product with the view direction is about
  // -21, so no screen position exists for it and the call has to report false.
  EXPECT_FALSE(WorldPointToLocalPointInRectangle(hud.rectTransform(), {0, 20, -30}, camera, local));  // behind
}

}  // namespace
}  // namespace engine::testing
