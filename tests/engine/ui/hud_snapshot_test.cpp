#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/font.h"
#include "engine/ui/icon_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "gl_fixture.h"

namespace engine::testing {
namespace {

// Without the variable the path is relative, so the tests then depend on the working directory.
std::filesystem::path Assets() {
  const char* assets = std::getenv("BLASTYARD_ASSETS");
  return assets ? assets : "assets";
}

// A sample HUD drawn offscreen and written to a PNG for a person to look at.
class HudSnapshotTest : public GlUiTest {
 protected:
  // A skip in the base SetUp returns from that function alone, so the check here is what stops the
  // loading. The viewport size is set before drawing because BeginFrame sizes its framebuffer from
  // it.
  void SetUp() override {
    GlUiTest::SetUp();
    if (IsSkipped()) return;
    camera.viewportSize = {720, 1280};
    font = Font::Load(Assets() / "fonts" / "DejaVuSans-Bold.ttf");
    atlas = IconAtlas::Load(Assets() / "icons" / "icons.png", Assets() / "icons" / "icons.json");
  }
  // GoogleTest runs this after a skipped SetUp too; font and atlas are then null, and resetting a
  // null pointer does nothing.
  void TearDown() override {
    renderer.reset();  // GL objects go while the context is current
    font.reset();
    atlas.reset();
    GlUiTest::TearDown();
  }

  RectTransform& Place(const char* name, Transform* parent, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position,
                       glm::vec2 size) {
    RectTransform& rect = AddElement(name, parent, size);
    rect.SetLayout(anchor, anchor, pivot, position, size);
    return rect;
  }
  Image& Sprite(const char* name, Transform* parent, const char* sprite, glm::vec2 anchor, glm::vec2 position,
                glm::vec2 size, glm::vec4 color = glm::vec4(1)) {
    Image& image = Place(name, parent, anchor, {0.5f, 0.5f}, position, size).gameObject().AddComponent<Image>();
    image.SetSprite(atlas->Find(sprite));
    image.SetColor(color);
    return image;
  }
  Image& Panel(const char* name, Transform* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
               glm::vec4 color) {
    Image& image = Sprite(name, parent, "rounded_rect", anchor, position, size, color);
    image.SetType(ImageType::Sliced);
    image.SetBorderScale(0.8f);
    return image;
  }
  Text& Label(const char* name, Transform* parent, std::string_view text, float size, glm::vec2 position, glm::vec2 box,
              Alignment alignment = Alignment::MiddleCenter, glm::vec4 color = glm::vec4(1)) {
    Text& label = Place(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, box).gameObject().AddComponent<Text>();
    label.SetFont(font.get());
    label.SetFontSize(size);
    label.SetText(text);
    label.SetAlignment(alignment);
    label.SetColor(color);
    return label;
  }

  std::unique_ptr<Font> font;
  std::unique_ptr<IconAtlas> atlas;
  // Created with the test object, before SetUp, so it exists even when the test is skipped.
  std::unique_ptr<UiRenderer> renderer = std::make_unique<UiRenderer>();
};

TEST_F(HudSnapshotTest, SampleHudLooksLikeAPhoneGame) {
  Transform* root = &canvasObject->transform();
  // Stand-ins for the 3D scene behind the HUD.
  RectTransform& sky = AddElement("Sky", root);
  sky.SetLayout({0, 0.45f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  sky.gameObject().AddComponent<Image>().SetColor(ColorFromHex(0x8fd3f4));
  RectTransform& ground = AddElement("Ground", root);
  ground.SetLayout({0, 0}, {1, 0.45f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  ground.gameObject().AddComponent<Image>().SetColor(ColorFromHex(0x7cc45a));
  Sprite("House", root, "house", {0.5f, 0.5f}, {0, 40}, {360, 360});

  // Mission caption and the demolition progress bar.
  Image& levelPanel = Panel("LevelBar", root, {0.5f, 1}, {0, -90}, {400, 110}, ColorFromHex(0x1f2430, 0.78f));
  Label("LevelText", &levelPanel.transform(), "Mission 1", 58, {0, 0}, {380, 100})
      .gameObject()
      .AddComponent<Shadow>()
      .effectDistance = {0, -4};
  Panel("ProgressBack", root, {0.5f, 1}, {0, -190}, {560, 50}, ColorFromHex(0x1f2430, 0.78f));
  Image& progress = Panel("ProgressFill", root, {0.5f, 1}, {0, -190}, {548, 38}, ColorFromHex(0x8be04a));
  progress.SetType(ImageType::Filled);
  progress.SetFillAmount(0.5f);

  // Money counter.
  Image& moneyPanel = Panel("MoneyBar", root, {1, 1}, {-145, -90}, {230, 86}, ColorFromHex(0x1f2430, 0.78f));
  Sprite("MoneyIcon", &moneyPanel.transform(), "money", {0, 0.5f}, {0, 0}, {110, 110});
  Label("MoneyText", &moneyPanel.transform(), "1250", 50, {25, 0}, {160, 86}, Alignment::MiddleLeft);

  // Quest panel.
  Image& quest = Panel("Quest", root, {0.5f, 1}, {0, -330}, {780, 140}, ColorFromHex(0xffffff, 0.95f));
  Sprite("QuestIcon", &quest.transform(), "explosive", {0, 0.5f}, {80, 0}, {120, 120});
  Label("QuestText", &quest.transform(), "Take the explosives", 44, {40, 0}, {520, 120}, Alignment::MiddleLeft,
        ColorFromHex(0x1f2430));
  Label("QuestCount", &quest.transform(), "0/3", 44, {310, 0}, {120, 120}, Alignment::MiddleRight,
        ColorFromHex(0x3a9a16));

  // Interaction dialog with a radial fill.
  Sprite("DialogBack", root, "white_circle", {0.5f, 0.5f}, {250, 330}, {210, 210}, ColorFromHex(0x1f2430, 0.7f));
  Image& radial =
      Sprite("DialogFill", root, "white_circle", {0.5f, 0.5f}, {250, 330}, {190, 190}, ColorFromHex(0xffd23f));
  radial.SetType(ImageType::Filled);
  radial.SetFillMethod(FillMethod::Radial360);
  radial.SetFillOrigin(FillOrigin::RadialTop);
  radial.SetFillAmount(0.65f);
  Sprite("DialogInner", root, "white_circle", {0.5f, 0.5f}, {250, 330}, {150, 150}, ColorFromHex(0xffffff));
  Sprite("DialogIcon", root, "detonator", {0.5f, 0.5f}, {250, 330}, {120, 120});

  // A button with an icon.
  Image& button = Panel("UpgradeButton", root, {1, 0}, {-210, 560}, {340, 130}, ColorFromHex(0x43a047));
  button.gameObject().AddComponent<Button>();
  auto& depth = button.gameObject().AddComponent<Shadow>();
  depth.effectColor = ColorFromHex(0x2a6b2d);
  depth.effectDistance = {0, -10};
  Sprite("ButtonIcon", &button.transform(), "upgrade", {0, 0.5f}, {70, 0}, {100, 100});
  Label("ButtonText", &button.transform(), "UPGRADE", 40, {50, 0}, {220, 100});

  // Joystick: a soft disc, its rim and the handle.
  Sprite("JoystickArea", root, "soft_disc", {0.5f, 0}, {0, 300}, {440, 440}, ColorFromHex(0x000000, 0.35f));
  Sprite("JoystickRim", root, "ring", {0.5f, 0}, {0, 300}, {320, 320}, ColorFromHex(0xffffff, 0.7f));
  Sprite("JoystickHandle", root, "white_circle", {0.5f, 0}, {50, 330}, {150, 150}, ColorFromHex(0xffffff, 0.92f));

  BeginFrame({0, 0, 0, 1});
  renderer->SetViewportSize(camera.viewportSize);
  renderer->Render();
  const std::vector<std::uint8_t> pixels = ReadPixels();
  const char* out = std::getenv("BLASTYARD_UI_SNAPSHOT");
  const std::filesystem::path path = out ? out : std::filesystem::temp_directory_path() / "blastyard_ui_sample_hud.png";
  WritePng(path, pixels);
  std::cout << "sample HUD written to " << std::filesystem::absolute(path).string() << "\n";

  // Every pixel is drawn over (the background covers the screen) and the batches stay few.
  int black = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 4) black += pixels[i] + pixels[i + 1] + pixels[i + 2] == 0 ? 1 : 0;
  EXPECT_EQ(black, 0);
  EXPECT_LE(renderer->lastFrame().drawCalls, 12);
}

TEST_F(HudSnapshotTest, IconsAt64Pixels) {
  // Room for 7 columns and 4 rows of 64 pixels, 28 cells in all.
  camera.viewportSize = {448, 256};
  canvas->SetReferenceResolution(camera.viewportSize);  // one canvas unit per pixel
  AddElement("Back", &canvasObject->transform()).SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  scene().Find("Back")->AddComponent<Image>().SetColor(ColorFromHex(0x8fd3f4));
  const std::vector<std::string> names = atlas->names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Cell centres count from the top left corner, with y going down as negative. Index 8 is
    // column 1, row 1, so its centre is (96, -96).
    const glm::vec2 cell(static_cast<float>(i % 7) * 64 + 32, -static_cast<float>(i / 7) * 64 - 32);
    Sprite(names[i].c_str(), &canvasObject->transform(), names[i].c_str(), {0, 1}, cell, {64, 64},
           names[i] == "soft_disc" ? ColorFromHex(0x000000, 0.5f) : glm::vec4(1));
  }
  BeginFrame({0, 0, 0, 1});
  renderer->SetViewportSize(camera.viewportSize);
  renderer->Render();
  const char* out = std::getenv("BLASTYARD_UI_ICON_SNAPSHOT");
  const std::filesystem::path path = out ? out : std::filesystem::temp_directory_path() / "blastyard_ui_icons_64.png";
  WritePng(path, ReadPixels());
  std::cout << "icons at 64 px written to " << std::filesystem::absolute(path).string() << "\n";
  // Has to change with the atlas: adding or removing an icon fails here. More than 28 would also
  // need a larger viewport.
  EXPECT_EQ(names.size(), 22u);
}

}  // namespace
}  // namespace engine::testing
