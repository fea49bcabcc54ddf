#include <gtest/gtest.h>

#include "engine/ui/canvas_content.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

TEST_F(UiTest, ALayoutWithNothingChangedPlacesNothing) {
  RectTransform& panel = AddElement("Panel", nullptr, {400, 200});
  AddElement("Icon", &panel.transform(), {50, 50}).SetLayout({1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
  Layout();
  // The first pass has to place something, or the zeros that follow would mean nothing.
  EXPECT_GT(canvas->laidOutLastPass(), 0);
  Layout();
  EXPECT_EQ(canvas->laidOutLastPass(), 0);
  panel.SetSizeDelta({400, 200});  // the same values: still nothing to do
  Layout();
  EXPECT_EQ(canvas->laidOutLastPass(), 0);
  panel.SetSizeDelta({600, 200});
  Layout();
  EXPECT_EQ(canvas->laidOutLastPass(), 2);  // the panel and the icon hanging off its corner
}

TEST_F(UiTest, AChildHiddenWhileItsParentChangedTakesItsPlaceWhenShown) {
  RectTransform& panel = AddElement("Panel", nullptr, {400, 200});
  RectTransform& corner = AddElement("Corner", &panel.transform(), {50, 50});
  corner.SetLayout({1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
  Layout();
  corner.gameObject().SetActive(false);
  // The corner is inactive during the pass that handles this change, so the new place has to be
  // worked out once it is shown again, although nothing on the panel changes by then.
  panel.SetSizeDelta({800, 200});
  Layout();
  corner.gameObject().SetActive(true);
  Layout();
  EXPECT_NEAR(corner.transform().localPosition().x, 400, 1e-3f);  // the new right edge
}

TEST_F(UiTest, AHiddenRowClosesUpTheListAroundIt) {
  RectTransform& list = AddElement("List", nullptr, {600, 0});
  auto& group = list.gameObject().AddComponent<LayoutGroup>();
  group.SetChildControlWidth(false);
  list.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  RectTransform& row = AddElement("Row", &list.transform(), {600, 80});
  row.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(80);
  RectTransform& second = AddElement("Second", &list.transform(), {600, 80});
  second.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(80);
  Layout();
  // The list starts with a height of 0; the fitter raises it to the two rows of 80.
  EXPECT_NEAR(list.rect().size.y, 160, 1e-3f);
  row.gameObject().SetActive(false);  // the list closes up
  Layout();
  EXPECT_NEAR(list.rect().size.y, 80, 1e-3f);
  // The second row moves up to the top of the list, with its centre half its height of 80 below
  // the edge.
  EXPECT_NEAR(second.anchoredPosition().y, -40, 1e-3f);
}

// A change of layout settings lays the list out again at the next pass, with nobody marking it.
struct SettingsChange {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*change)(LayoutGroup& group, LayoutElement& row, ContentSizeFitter& fitter);
  float listHeight;  // after the change
};

class LayoutSettingsTest : public UiTest, public ::testing::WithParamInterface<SettingsChange> {};

TEST_P(LayoutSettingsTest, AChangedSettingLaysTheListOutAgain) {
  RectTransform& list = AddElement("List", nullptr, {600, 0});
  auto& group = list.gameObject().AddComponent<LayoutGroup>();
  auto& fitter = list.gameObject().AddComponent<ContentSizeFitter>();
  fitter.SetVerticalFit(FitMode::PreferredSize);
  RectTransform& first = AddElement("First", &list.transform(), {600, 80});
  auto& row = first.gameObject().AddComponent<LayoutElement>();
  row.SetPreferredHeight(80);
  AddElement("Second", &list.transform(), {600, 80}).gameObject().AddComponent<LayoutElement>().SetPreferredHeight(80);
  Layout();
  ASSERT_NEAR(list.rect().size.y, 160, 1e-3f);
  Layout();
  // Proves the list is at rest, so whatever the next pass places is due to the setting.
  ASSERT_EQ(canvas->laidOutLastPass(), 0);

  GetParam().change(group, row, fitter);
  Layout();
  // Checked apart from the height, because some settings leave the list at 160 and the height
  // alone would not show that a pass ran.
  EXPECT_GT(canvas->laidOutLastPass(), 0);
  EXPECT_NEAR(list.rect().size.y, GetParam().listHeight, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LayoutSettingsTest,
    ::testing::Values(
        SettingsChange{"PreferredHeight",
                       [](LayoutGroup&, LayoutElement& row, ContentSizeFitter&) { row.SetPreferredHeight(120); }, 200},
        SettingsChange{"IgnoreLayout",
                       [](LayoutGroup&, LayoutElement& row, ContentSizeFitter&) { row.SetIgnoreLayout(true); }, 80},
        SettingsChange{"ElementDisabled",
                       [](LayoutGroup&, LayoutElement& row, ContentSizeFitter&) { row.SetEnabled(false); }, 160},
        SettingsChange{"Spacing", [](LayoutGroup& group, LayoutElement&, ContentSizeFitter&) { group.SetSpacing(10); },
                       170},
        SettingsChange{"Padding",
                       [](LayoutGroup& group, LayoutElement&, ContentSizeFitter&) {
                         group.SetPadding({0, 0, 5, 15});
                       },
                       180},
        SettingsChange{"Direction",
                       [](LayoutGroup& group, LayoutElement&, ContentSizeFitter&) {
                         group.SetDirection(LayoutDirection::Horizontal);
                       },
                       80},
        SettingsChange{"FitterOff",
                       [](LayoutGroup&, LayoutElement& row, ContentSizeFitter& fitter) {
                         fitter.SetVerticalFit(FitMode::Unconstrained);
                         row.SetPreferredHeight(120);  // the list keeps its size now
                       },
                       160}),
    [](const ::testing::TestParamInfo<SettingsChange>& info) { return std::string(info.param.name); });

// The setter is called again with the value already held, which must not mark the list as changed.
TEST_F(UiTest, SettingTheSameValueLaysOutNothing) {
  RectTransform& list = AddElement("List", nullptr, {600, 200});
  auto& group = list.gameObject().AddComponent<LayoutGroup>();
  group.SetSpacing(4);
  Layout();
  group.SetSpacing(4);
  Layout();
  EXPECT_EQ(canvas->laidOutLastPass(), 0);
}

TEST_F(UiTest, ReusedContentFollowsShowingHidingAndSiblingOrder) {
  Image& back = AddElementWith<Image>("Back");
  Image& front = AddElementWith<Image>("Front");
  CanvasContent content;
  content.Collect(*canvas, nullptr);
  ASSERT_EQ(content.items().size(), 2u);
  content.Collect(*canvas, nullptr);
  // Nothing changed since the first call, so the list is reused without walking the canvas.
  EXPECT_FALSE(content.walkedLastTime());

  front.transform().SetSiblingIndex(0);
  content.Collect(*canvas, nullptr);
  EXPECT_TRUE(content.walkedLastTime());
  ASSERT_EQ(content.items().size(), 2u);
  // Items follow sibling order, so the graphic moved to index 0 comes first.
  EXPECT_EQ(content.items()[0].graphic, &front);

  back.gameObject().SetActive(false);
  content.Collect(*canvas, nullptr);
  ASSERT_EQ(content.items().size(), 1u);
  back.gameObject().SetActive(true);
  // Two changes fall before one Collect. The count stays at 1 from the call before, so the
  // identity check below is what shows that the list was renewed.
  front.SetEnabled(false);
  content.Collect(*canvas, nullptr);
  ASSERT_EQ(content.items().size(), 1u);
  EXPECT_EQ(content.items()[0].graphic, &back);
}

}  // namespace
}  // namespace engine::testing
