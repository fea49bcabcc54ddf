#include <gmock/gmock.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_renderer.h"
#include "gl_fixture.h"

namespace engine::testing {
namespace {

class UiDrawTest : public GlUiTest {
 protected:
  // Binds no target itself, so BeginFrame has to come first. The viewport size is passed again on
  // each draw to follow the camera.
  void Draw() {
    renderer.SetViewportSize(camera.viewportSize);
    renderer.Render();
  }
  UiRenderer renderer;
};

struct CoverageCase {
  friend void PrintTo(const CoverageCase& c, std::ostream* out) { *out << c.name; }
  const char* name;
  FillMethod method;
  float amount;
};

class FillCoverageTest : public UiDrawTest, public ::testing::WithParamInterface<CoverageCase> {};

TEST_P(FillCoverageTest, LightsTheFilledFractionOfTheImage) {
  // 400 x 200 canvas units are 200 x 100 pixels at this window size.
  Image& image = AddElementWith<Image>("Fill", nullptr, {400, 200});
  image.SetType(ImageType::Filled);
  image.SetFillMethod(GetParam().method);
  image.SetFillAmount(GetParam().amount);
  BeginFrame();
  Draw();
  // The whole image is 20,000 pixels, so RadialEighth should light about 2,500. The tolerance of
  // 0.01 allows 200 pixels of edge rounding.
  const float fraction = static_cast<float>(CountLit(ReadPixels())) / (200.0f * 100.0f);
  EXPECT_NEAR(fraction, GetParam().amount, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Fills, FillCoverageTest,
                         ::testing::Values(CoverageCase{"Full", FillMethod::Horizontal, 1},
                                           CoverageCase{"HalfBar", FillMethod::Horizontal, 0.5f},
                                           CoverageCase{"QuarterColumn", FillMethod::Vertical, 0.25f},
                                           CoverageCase{"RadialThreeQuarters", FillMethod::Radial360, 0.75f},
                                           CoverageCase{"RadialEighth", FillMethod::Radial360, 0.125f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiDrawTest, WorldCanvasesAreHiddenByNearerSceneDepthAndScreenCanvasesAreNot) {
  GameObject& worldObject = scene().CreateObject("World");
  Canvas& world = worldObject.AddComponent<Canvas>();
  world.SetRenderMode(CanvasRenderMode::WorldSpace);
  world.rectTransform().SetSizeDelta({100, 100});
  worldObject.transform().SetPosition({100, 100, 0});
  AddElementWith<Image>("Marker", &worldObject.transform(), {100, 100});
  // This projection spans 540 x 960 world units, one per pixel, so the world canvas lights 100 x
  // 100 pixels without the halving.
  renderer.SetCamera(glm::orthoLH_NO(0.0f, 540.0f, 0.0f, 960.0f, -10.0f, 10.0f), {0, 0, 1}, camera.viewportSize);
  Image& hud = AddElementWith<Image>("Hud", nullptr, {200, 200});  // 100 x 100 pixels in the middle

  BeginFrame({0, 0, 0, 1}, 1);
  renderer.Render();
  EXPECT_EQ(CountLit(ReadPixels()), 2 * 100 * 100);

  // Depth 0 is the nearest value, so the world canvas fails the depth test and just the HUD's
  // 10,000 pixels remain.
  BeginFrame({0, 0, 0, 1}, 0);  // the "scene" is in front of everything
  renderer.Render();
  EXPECT_EQ(CountLit(ReadPixels()), 100 * 100);
  EXPECT_EQ(renderer.lastFrame().canvases, 2);
  (void)hud;
}

TEST_F(UiDrawTest, MaskedContentIsClippedToTheMask) {
  RectTransform& viewport = AddElement("Viewport", nullptr, {200, 200});  // 100 x 100 pixels
  viewport.gameObject().AddComponent<RectMask>();
  // Unmasked, the content would be 500 pixels tall; the mask cuts it to its own 100.
  AddElementWith<Image>("Content", &viewport.transform(), {200, 1000});
  BeginFrame();
  Draw();
  EXPECT_EQ(CountLit(ReadPixels()), 100 * 100);
}

TEST_F(UiDrawTest, CanvasGroupAlphaFadesItsSubtree) {
  canvasObject->AddComponent<CanvasGroup>().SetAlpha(0.5f);
  AddElementWith<Image>("Panel", nullptr, {200, 200}).SetColor({1, 1, 1, 0.5f});
  BeginFrame();
  Draw();
  const auto pixels = ReadPixels();
  const std::size_t centre = (static_cast<std::size_t>(height() / 2) * static_cast<std::size_t>(width()) +
                              static_cast<std::size_t>(width() / 2)) *
                             4;
  EXPECT_NEAR(pixels[centre], 64, 2);  // white at a quarter over black
}

}  // namespace
}  // namespace engine::testing
