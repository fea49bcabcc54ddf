#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "gl_fixture.h"

namespace engine::testing {
namespace {

// Falls back to a path relative to the working directory.
std::filesystem::path Assets() {
  const char* assets = std::getenv("BLASTYARD_ASSETS");
  return assets ? assets : "assets";
}

// A small HUD drawn by a renderer that keeps its triangles between frames: a faded group holding
// a filled panel, a second panel overlapping it, a label with a shadow and a caption in the
// default font (none yet), and beside it a hidden pooled label.
class KeptMeshTest : public GlUiTest {
 public:
  // The members are public because the change functions further down are lambdas outside the
  // class. After a skip the element pointers stay null, so nothing here may be used then.
  void SetUp() override {
    GlUiTest::SetUp();
    if (IsSkipped()) return;
    font = Font::Load(Assets() / "fonts" / "DejaVuSans-Bold.ttf");
    RectTransform& groupRect = AddElement("Group", nullptr, {1000, 1800});
    group = &groupRect.gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.9f);
    panel = &AddElementWith<Image>("Panel", &groupRect.transform(), {400, 200});
    panel->SetType(ImageType::Filled);
    panel->SetColor({1, 1, 1, 1});
    overlap = &AddElementWith<Image>("Overlap", &groupRect.transform(), {200, 200});
    // The panel spans x from -200 to 200 and this one 50 to 250. The shared strip from 50 to 200
    // is what makes a change of sibling order visible.
    overlap->rectTransform().SetAnchoredPosition({150, 0});
    overlap->SetColor({0, 0, 1, 1});
    label = &AddElementWith<Text>("Label", &groupRect.transform(), {600, 200});
    label->rectTransform().SetAnchoredPosition({0, 500});
    label->SetFont(font.get());
    label->SetFontSize(120);
    label->SetText("12");
    shadow = &label->gameObject().AddComponent<Shadow>();
    shadow->effectColor = {1, 0, 0, 1};
    // Gets no font of its own, so it can only change when the default font is set.
    caption = &AddElementWith<Text>("Caption", &groupRect.transform(), {600, 200});  // the default font
    caption->rectTransform().SetAnchoredPosition({0, -500});
    caption->SetText("GO");
    RectTransform& pool = AddElement("Pool", nullptr, {10, 10});
    pooled = &AddElementWith<Text>("Pooled", &pool.transform(), {300, 100});
    pooled->SetFont(font.get());
    pooled->SetText("+1");
    pooled->gameObject().SetActive(false);
    // Stays null when the test is skipped; TearDown's reset copes with that.
    renderer = std::make_unique<UiRenderer>();
  }
  void TearDown() override {
    renderer.reset();  // GL objects go while the context is current
    font.reset();
    GlUiTest::TearDown();
  }

  // Takes the renderer as an argument so that the kept and the fresh one go through identical
  // steps. The target is cleared each time, so nothing from an earlier frame can pass for a
  // correct picture.
  std::vector<std::uint8_t> Draw(UiRenderer& drawing) {
    BeginFrame();
    drawing.SetViewportSize(camera.viewportSize);
    drawing.Render();
    return ReadPixels();
  }
  void UseLoadedFontAsDefault() { Font::SetDefaultFont(engine, font.get()); }
  // The picture a renderer that has kept nothing draws of the scene as it is now.
  std::vector<std::uint8_t> DrawFresh() {
    // Destroyed on return, while the context is still current.
    UiRenderer fresh;
    return Draw(fresh);
  }

  std::unique_ptr<Font> font;
  std::unique_ptr<UiRenderer> renderer;
  // Plain pointers into the scene, which owns the components; they are not deleted here.
  CanvasGroup* group = nullptr;
  Image* panel = nullptr;
  Image* overlap = nullptr;
  Text* label = nullptr;
  Text* pooled = nullptr;
  Text* caption = nullptr;
  Shadow* shadow = nullptr;
};

TEST_F(KeptMeshTest, AFrameWhereNothingChangedBuildsAndUploadsNothingAndDrawsTheSamePicture) {
  const auto first = Draw(*renderer);
  EXPECT_EQ(renderer->lastFrame().meshBuilds, 1);
  EXPECT_GT(renderer->lastFrame().uploadedVertices, 0u);
  // The canvas keeps a running total, so it is compared with an earlier reading, whereas
  // lastFrame() counts a single frame.
  const int builds = canvas->meshBuilds();

  pooled->SetText("+2");  // a hidden pooled widget changing costs nothing
  const auto second = Draw(*renderer);
  EXPECT_EQ(renderer->lastFrame().meshBuilds, 0);
  EXPECT_EQ(renderer->lastFrame().uploadedVertices, 0u);
  EXPECT_EQ(canvas->meshBuilds(), builds);
  // Shows that the second frame still drew its triangles instead of matching by skipping the work.
  EXPECT_GT(renderer->lastFrame().vertices, 0u);
  EXPECT_TRUE(second == first);
}

struct ChangeCase {
  friend void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }
  const char* name;
  // Receives the fixture so that it can edit the scene already drawn.
  std::function<void(KeptMeshTest&)> change;
};

class KeptMeshChangeTest : public KeptMeshTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(KeptMeshChangeTest, TheNextPictureShowsTheChange) {
  const auto before = Draw(*renderer);
  Draw(*renderer);
  // Without a settled frame first, the single build expected after the change could come from
  // something else, so the test stops here.
  ASSERT_EQ(renderer->lastFrame().meshBuilds, 0);
  GetParam().change(*this);
  const auto after = Draw(*renderer);
  EXPECT_EQ(renderer->lastFrame().meshBuilds, 1);
  // A change that did not show would let the comparison with a fresh picture pass without proving
  // anything.
  EXPECT_FALSE(after == before) << "the change does not show at all";
  EXPECT_TRUE(after == DrawFresh()) << "the kept picture differs from one built from scratch";
}

// Called inside the Sprite case's lambda, so the texture is made while the test runs, not when the
// table of cases is built.
Sprite DarkSprite() {
  const std::uint8_t grey[4 * 4] = {60, 60, 60, 255, 60, 60, 60, 255, 60, 60, 60, 255, 60, 60, 60, 255};
  Sprite sprite;
  sprite.texture = Texture::FromRgbaTopDown({2, 2}, grey);
  sprite.rect = {0, 0, 2, 2};
  return sprite;
}

using T = KeptMeshTest;
INSTANTIATE_TEST_SUITE_P(Changes, KeptMeshChangeTest,
                         ::testing::Values(ChangeCase{"Colour",
                                                      [](T& t) {
                                                        t.panel->SetColor({1, 0, 0, 1});
                                                      }},
                                           ChangeCase{"Fill", [](T& t) { t.panel->SetFillAmount(0.3f); }},
                                           ChangeCase{"Text", [](T& t) { t.label->SetText("47"); }},
                                           ChangeCase{"Sprite", [](T& t) { t.panel->SetSprite(DarkSprite()); }},
                                           ChangeCase{"Inactive", [](T& t) { t.panel->gameObject().SetActive(false); }},
                                           ChangeCase{"GraphicDisabled", [](T& t) { t.overlap->SetEnabled(false); }},
                                           ChangeCase{"GroupAlpha", [](T& t) { t.group->SetAlpha(0.3f); }},
                                           ChangeCase{"AnchoredPosition",
                                                      [](T& t) {
                                                        t.panel->rectTransform().SetAnchoredPosition({-200, -300});
                                                      }},
                                           ChangeCase{"SizeAroundTheSamePivot",
                                                      [](T& t) {
                                                        t.panel->rectTransform().SetSizeDelta({600, 300});
                                                      }},
                                           ChangeCase{"ScaledTransform",
                                                      [](T& t) {
                                                        t.panel->transform().SetLocalScale({1.5f, 1.5f, 1});
                                                      }},
                                           ChangeCase{"SiblingOrder",
                                                      [](T& t) { t.overlap->transform().SetAsFirstSibling(); }},
                                           ChangeCase{"DefaultFontArrives", [](T& t) { t.UseLoadedFontAsDefault(); }},
                                           ChangeCase{"ShadowMoved",
                                                      [](T& t) {
                                                        t.shadow->effectDistance = {40, -40};
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
