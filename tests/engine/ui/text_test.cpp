#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/log.h"
#include "engine/ui/font.h"
#include "engine/ui/icon_atlas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Without the variable the path is relative, so the tests then have to run from a directory that
// holds assets.
std::filesystem::path Assets() {
  const char* assets = std::getenv("BLASTYARD_ASSETS");
  return assets ? assets : "assets";
}

class TextTest : public UiTest {
 protected:
  // Loaded once for the suite and released into a raw static pointer, so TearDownTestSuite has to
  // delete it. A test that changed the font would change it for the tests after it.
  static void SetUpTestSuite() { font = Font::Load(Assets() / "fonts" / "DejaVuSans-Bold.ttf").release(); }
  static void TearDownTestSuite() {
    delete font;
    font = nullptr;
  }
  // The label starts with wrapping on; a test that wants one line has to call SetWrap(false)
  // itself.
  Text& Label(std::string_view text, glm::vec2 size, float fontSize = 40) {
    Text& label = AddElementWith<Text>("Label", nullptr, size);
    label.SetFont(font);
    label.SetFontSize(fontSize);
    label.SetText(text);
    return label;
  }
  static Font* font;
};
Font* TextTest::font = nullptr;

TEST_F(TextTest, LongerAndWiderStringsMeasureWider) {
  ASSERT_FALSE(font->empty());
  EXPECT_LT(font->MeasureWidth("Mission 1", 40), font->MeasureWidth("Mission 10", 40));
  EXPECT_LT(font->MeasureWidth("iiii", 40), font->MeasureWidth("WWWW", 40));
  // Doubling the size from 40 to 80 doubles the width; the tolerance takes up float rounding.
  EXPECT_NEAR(font->MeasureWidth("Mission 1", 80), 2 * font->MeasureWidth("Mission 1", 40), 1e-3f);
  EXPECT_EQ(font->MeasureWidth("", 40), 0);
  EXPECT_GT(font->MeasureWidth("é", 40), 0);  // Latin-1 is baked
}

TEST_F(TextTest, WrappingBreaksLinesAtSpacesWithinTheWidth) {
  Text& label = Label("Stand still next to the house to plant", {300, 400});
  ASSERT_GT(label.lines().size(), 1u);
  for (const TextLine& line : label.lines()) EXPECT_LE(line.width, 300);
  // The preferred width is that of the unwrapped text, so it exceeds the 300 the lines were broken
  // to. The preferred height does follow the wrapped lines, and lineHeight() is per unit of font
  // size, hence the factor 40.
  EXPECT_GT(label.preferredWidth(), 300);
  EXPECT_FLOAT_EQ(label.preferredHeight(), static_cast<float>(label.lines().size()) * font->lineHeight() * 40);

  // With wrapping off the width no longer matters, and a newline in the text still starts a new
  // line.
  label.SetWrap(false);
  EXPECT_EQ(label.lines().size(), 1u);
  label.SetText("MAX\nNOTHING");
  EXPECT_EQ(label.lines().size(), 2u);
}

TEST_F(TextTest, AWordWiderThanTheLineIsCutWhereItOverflows) {
  Text& label = Label("NOTHINGTOBLOWUP", {120, 400});
  ASSERT_GT(label.lines().size(), 1u);
  // A line holds begin and end offsets into the text, not a copy. With no space to drop at a
  // break, the pieces joined must give back the whole word, so a cut neither loses nor repeats a
  // character.
  std::string joined;
  for (const TextLine& line : label.lines()) joined += label.text().substr(line.begin, line.end - line.begin);
  EXPECT_EQ(joined, "NOTHINGTOBLOWUP");
}

TEST_F(TextTest, BestFitShrinksTheFontUntilTheTextFits) {
  Text& label = Label("explosion power +10", {200, 60}, 80);
  label.SetWrap(false);
  label.SetBestFit(true, 12, 80);
  EXPECT_LT(label.shownFontSize(), 80);
  EXPECT_GE(label.shownFontSize(), 12);
  EXPECT_LE(font->MeasureWidth(label.text(), label.shownFontSize()), 200);
  std::vector<UiLocalVertex> triangles;
  label.Populate(triangles);
  // The words have 9, 5 and 3 characters, so 17 quads of two triangles make 102 vertices.
  EXPECT_EQ(triangles.size(), 6u * 17u);  // one quad per visible character (two spaces draw nothing)
}

TEST_F(TextTest, AlignmentPlacesTheTextInsideItsRectangle) {
  Text& label = Label("lvl 1", {400, 100});
  // Vertex positions are relative to the centre of the rectangle, so a 400 by 100 label spans -200
  // to 200 and -50 to 50. The extremes start far outside that range so that the first vertex
  // replaces both.
  auto bounds = [&] {
    std::vector<UiLocalVertex> triangles;
    label.Populate(triangles);
    glm::vec2 low(1e9f), high(-1e9f);
    for (const auto& v : triangles) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    return std::pair{low, high};
  };
  label.SetAlignment(Alignment::MiddleLeft);
  // The slack of 6 is there because a glyph's ink need not begin exactly at the edge of the line.
  EXPECT_NEAR(bounds().first.x, -200, 6);
  label.SetAlignment(Alignment::UpperRight);
  EXPECT_NEAR(bounds().second.x, 200, 6);
  EXPECT_LE(bounds().second.y, 50);
  label.SetAlignment(Alignment::MiddleCenter);
  EXPECT_NEAR(bounds().first.x + bounds().second.x, 0, 6);
}

TEST_F(TextTest, SpeechBubbleFitsItsTextAndWrapsLongQuotesAtTheLimit) {
  RectTransform& bubble = AddElement("Bubble", nullptr, {10, 10});
  auto& group = bubble.gameObject().AddComponent<LayoutGroup>();
  group.SetDirection(LayoutDirection::Horizontal);
  group.SetPadding({20, 20, 20, 20});
  auto& fitter = bubble.gameObject().AddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(FitMode::PreferredSize);
  fitter.SetVerticalFit(FitMode::PreferredSize);
  Text& quote = AddElementWith<Text>("Quote", &bubble.transform(), {10, 10});
  quote.SetFont(font);
  quote.SetFontSize(40);
  quote.SetText("Hello");
  Layout();
  const float line = font->lineHeight() * 40;
  // The bubble takes the width of its text plus the left and right padding, 20 + 20; the 10 by 10
  // it was created with is overridden.
  EXPECT_NEAR(bubble.rect().width(), font->MeasureWidth("Hello", 40) + 40, 1e-3f);
  EXPECT_NEAR(bubble.rect().height(), line + 40, 1e-3f);

  quote.SetText("Hey! This old house has to go, can you blow it up for me?");
  // The element's preferred width replaces the much longer one of the unwrapped quote: 400 + 40 of
  // padding gives 440. The height then has to come from the lines wrapped at that width.
  auto& limit = quote.gameObject().AddComponent<LayoutElement>();
  limit.SetPreferredWidth(400);
  Layout();
  EXPECT_NEAR(bubble.rect().width(), 440, 1e-3f);
  EXPECT_GT(quote.lines().size(), 1u);
  EXPECT_NEAR(bubble.rect().height(), static_cast<float>(quote.lines().size()) * line + 40, 1e-3f);
}

TEST(FontLoad, MissingFileLogsAndGivesAnEmptyFont) {
  Log::SetEcho(false);
  // Clearing first makes sure that the message found below comes from this load.
  Log::ClearHistory();
  auto font = Font::Load("/nonexistent/font.ttf");
  EXPECT_TRUE(font->empty());
  EXPECT_EQ(font->MeasureWidth("Mission 1", 40), 0);
  EXPECT_TRUE(Log::Contains("Font : Load : cannot read /nonexistent/font.ttf"));
}

TEST(Utf8, DecodesMultibyteAndReplacesMalformedBytes) {
  // The sequences are 1, 2 and 3 bytes long, followed by a byte that UTF-8 never uses. The offset
  // goes 0, 1, 3, 6, 7: the bad byte is consumed too, so a decoding loop cannot get stuck on it.
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xFF";
  std::size_t at = 0;
  EXPECT_EQ(NextCodepoint(text, at), U'a');
  EXPECT_EQ(NextCodepoint(text, at), U'\u00E9');
  EXPECT_EQ(NextCodepoint(text, at), U'\u20AC');
  EXPECT_EQ(NextCodepoint(text, at), U'\uFFFD');
  EXPECT_EQ(at, text.size());
}

TEST(IconAtlasLoad, CommittedAtlasHasTheHudSprites) {
  Log::SetEcho(false);
  auto atlas = IconAtlas::Load(Assets() / "icons" / "icons.png", Assets() / "icons" / "icons.json");
  for (const char* name : {"money", "white_circle", "rounded_rect", "soft_disc", "explosive", "upgrade_speed"}) {
    const Sprite* sprite = atlas->Find(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_EQ(sprite->texture.get(), &atlas->texture());
    EXPECT_EQ(sprite->size(), glm::vec2(128, 128));
  }
  EXPECT_TRUE(atlas->Find("rounded_rect")->hasBorder());
  Log::ClearHistory();
  EXPECT_EQ(atlas->Find("unicorn"), nullptr);
  EXPECT_TRUE(Log::Contains("no sprite named unicorn"));
}

TEST(IconAtlasLoad, DamagedFilesLogAndLeaveAnEmptyAtlas) {
  Log::SetEcho(false);
  Log::ClearHistory();
  EXPECT_TRUE(IconAtlas::Load("/nonexistent/icons.png", "/nonexistent/icons.json")->names().empty());
  EXPECT_TRUE(Log::Contains("IconAtlas : Load : cannot read /nonexistent/icons.png"));

  const auto folder = std::filesystem::path(::testing::TempDir()) / "damaged_atlas";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "icons.json")
      << R"({"sprites": {"money": {"x": "left"}, "coin": {"x": 0, "y": 0, "w": 99999, "h": 1}}})";
  std::ofstream(folder / "broken.json") << "{not json";
  auto atlas = IconAtlas::Load(Assets() / "icons" / "icons.png", folder / "icons.json");
  EXPECT_TRUE(atlas->names().empty());
  EXPECT_TRUE(Log::Contains("sprite coin lies outside the atlas"));
  EXPECT_TRUE(IconAtlas::Load(Assets() / "icons" / "icons.png", folder / "broken.json")->names().empty());
  EXPECT_TRUE(Log::Contains("is not a list of sprite regions"));
}

}  // namespace
}  // namespace engine::testing
