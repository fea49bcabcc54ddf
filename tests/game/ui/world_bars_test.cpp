// The world bars over stations: segment fills and emptying order, the fill bar's gradient, and
// their delayed hides.
#include <gtest/gtest.h>

#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/ui_world_fill_bar.h"
#include "game/ui/ui_world_segment_bar.h"
#include "tests/engine/core/engine_fixture.h"

namespace ui_testing {
namespace {

// Pattern tells these two colours apart by distance, so they must stay much further apart than its
// 1e-3 tolerance.
constexpr glm::vec4 kFull{1, 0.8f, 0.2f, 1};
constexpr glm::vec4 kEmpty{0.2f, 0.2f, 0.2f, 1};
constexpr float kFrame = 1.0f / 60.0f;

class WorldBarsTest : public engine::testing::EngineTest {
 protected:
  engine::Image& ImageObject(const char* name, engine::Transform* parent) {
    engine::GameObject& object = scene().CreateObject(name, parent);
    engine::RequireRectTransform(object);
    return object.AddComponent<engine::Image>();
  }
  // The root stays inactive while the canvas, the template segment, the prefab and the colours are
  // set, so that the bar finds its references in place once it is activated. UpdateValue comes
  // last because it gives the bar its number of segments.
  UISystem::UIWorldSegmentBar& SegmentBar(int segments) {
    engine::GameObject& root = scene().CreateObject("SegmentBar");
    root.SetActive(false);
    root.AddComponent<engine::Canvas>().SetRenderMode(engine::CanvasRenderMode::WorldSpace);
    auto& bar = root.AddComponent<UISystem::UIWorldSegmentBar>();
    bar.mainBar = &engine::RequireRectTransform(scene().CreateObject("Main", &root.transform()));
    bar.segmentBar = bar.mainBar;
    bar.segment = &ImageObject("Segment", &bar.mainBar->transform()).gameObject();
    bar.segmentPrefab = &engine.blueprints().Register("Segment", [](engine::GameObject& made) {
      engine::RequireRectTransform(made);
      made.AddComponent<engine::Image>();
    });
    bar.fullColor = kFull;
    bar.emptyColor = kEmpty;
    root.SetActive(true);
    bar.UpdateValue(0, segments);
    return bar;
  }
  // Writes one letter per segment, first segment first: F for full, a dot for empty and ~ for a
  // colour in between, so a segment caught halfway through a fade counts as neither. The
  // comparison has a tolerance because faded colours are computed floats.
  static std::string Pattern(const UISystem::UIWorldSegmentBar& bar) {
    std::string pattern;
    auto near = [](glm::vec4 a, glm::vec4 b) { return glm::length(a - b) < 1e-3f; };
    for (const engine::Image* segment : bar.allSegments()) {
      pattern += near(segment->color(), kFull) ? 'F' : near(segment->color(), kEmpty) ? '.' : '~';
    }
    return pattern;
  }
};

// The first SetValue is checked without running a frame, so it must colour the segments at once.
// The animated change from 6 to 1 then gets 92 frames, about 1.5 seconds, to finish.
TEST_F(WorldBarsTest, AnimatedSegmentsEmptyFromTheFarEndOneAfterAnother) {
  UISystem::UIWorldSegmentBar& bar = SegmentBar(6);
  bar.SetValue(4);
  EXPECT_EQ(Pattern(bar), "FFFF..");
  bar.SetValue(6);
  bar.SetValueAnimated(1);
  Frames(2, kFrame);
  // A pattern is stored just when it differs from the last one stored, so the list holds the
  // successive stages and not one entry per frame.
  std::vector<std::string> seen{Pattern(bar)};
  for (int i = 0; i < 90; ++i) {
    Frames(1, kFrame);
    if (Pattern(bar) != seen.back()) seen.push_back(Pattern(bar));
  }
  EXPECT_EQ(seen.back(), "F.....");
  // The last segment goes first, then the fifth, ..., the first stays full throughout.
  for (const std::string& step : seen) EXPECT_EQ(step[0], 'F') << step;
  // Finds the first stage in which the sixth segment is no longer full, fading included. The fifth
  // must still be full there, which proves that the two do not fade together.
  const auto firstChange = std::find_if(seen.begin(), seen.end(), [](const std::string& s) { return s[5] != 'F'; });
  ASSERT_NE(firstChange, seen.end());
  EXPECT_EQ((*firstChange)[4], 'F');
}

// No frame runs before the check, so all six segments must be full when the call returns. Asking
// for 3 segments afterwards must not shorten the list of 6.
TEST_F(WorldBarsTest, AnAnimatedValueBeyondTheSegmentsIsShownAtOnce) {
  UISystem::UIWorldSegmentBar& bar = SegmentBar(6);
  bar.SetValueAnimated(7);
  EXPECT_EQ(Pattern(bar), "FFFFFF");
  bar.UpdateSegments(3);
  EXPECT_EQ(bar.allSegments().size(), 6u);
}

TEST_F(WorldBarsTest, RefillFillsFromTheFirstSegmentAndThenCallsBack) {
  UISystem::UIWorldSegmentBar& bar = SegmentBar(4);
  bool done = false;
  // The bar has 4 segments and is asked for 5, so it must add one before filling 3 of them.
  bar.RefillValue(3, 5, [&done] { done = true; });
  EXPECT_EQ(bar.allSegments().size(), 5u);
  Frames(60, kFrame);
  EXPECT_EQ(Pattern(bar).substr(0, 4), "FFF.");  // the fifth, new segment keeps the template's colour
  EXPECT_TRUE(done);
}

// No frame runs between the paired calls, so it is the second call itself that hides the fill bar.
// The segment bar must outlast both calls and be gone within 12 frames, 0.2 seconds.
TEST_F(WorldBarsTest, HidingTwiceHidesAFillBarAtOnceButLetsASegmentBarFinishItsWait) {
  engine::GameObject& fillObject = scene().CreateObject("FillBar");
  auto& fill = fillObject.AddComponent<UISystem::UIWorldFillBar>();
  fill._fillImage = &ImageObject("Fill", &fillObject.transform());
  UISystem::UIWorldSegmentBar& segments = SegmentBar(3);

  fill.EnableBar(false);
  EXPECT_TRUE(fillObject.activeSelf());
  fill.EnableBar(false);
  EXPECT_FALSE(fillObject.activeSelf());

  segments.EnableBar(false);
  segments.EnableBar(false);
  EXPECT_TRUE(segments.gameObject().activeSelf());
  Frames(12, kFrame);
  EXPECT_FALSE(segments.gameObject().activeSelf());

  fill.EnableBar(true);
  fill.EnableBar(false);
  fill.EnableBar(true);  // showing again cancels the pending hide
  Frames(12, kFrame);
  EXPECT_TRUE(fillObject.activeSelf());
}

// After 3 frames, 0.05 of the 0.2 seconds, the fill is still under way, yet the colour is already
// that of the target: halfway from red to green gives (0.5, 0.5, 0). After 18 frames, 0.3 seconds,
// the glide must have ended exactly on 0.5.
TEST_F(WorldBarsTest, TheFillBarGlidesAndTakesTheGradientColourOfItsTarget) {
  engine::GameObject& object = scene().CreateObject("FillBar");
  auto& bar = object.AddComponent<UISystem::UIWorldFillBar>();
  bar._fillImage = &ImageObject("Fill", &object.transform());
  bar._gradient.keys = {{0, {1, 0, 0, 1}}, {1, {0, 1, 0, 1}}};
  bar._updateTime = 0.2f;
  bar.SetValue(0);
  EXPECT_EQ(bar._fillImage->color(), glm::vec4(1, 0, 0, 1));
  bar.UpdateValue(0.5f);
  Frames(3, kFrame);
  EXPECT_GT(bar._fillImage->fillAmount(), 0);
  EXPECT_LT(bar._fillImage->fillAmount(), 0.5f);
  EXPECT_EQ(bar._fillImage->color(), glm::vec4(0.5f, 0.5f, 0, 1));
  Frames(15, kFrame);
  EXPECT_FLOAT_EQ(bar._fillImage->fillAmount(), 0.5f);
  EXPECT_FALSE(bar.filling());
}

}  // namespace
}  // namespace ui_testing
