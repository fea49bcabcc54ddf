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
  panel.SetSizeDelta({800, 200});
  Layout();
  corner.gameObject().SetActive(true);
  Layout();
  EXPECT_NEAR(corner.transform().localPosition().x, 400, 1e-3f);  // the new right edge
}

TEST_F(UiTest, AHiddenRowClosesUpTheListAroundIt) {
  RectTransform& list = AddElement("List", nullptr, {600, 0});
  auto& group = list.gameObject().AddComponent<LayoutGroup>();
  group.childControlWidth = false;
  list.gameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  RectTransform& row = AddElement("Row", &list.transform(), {600, 80});
  row.gameObject().AddComponent<LayoutElement>().preferredHeight = 80;
  RectTransform& second = AddElement("Second", &list.transform(), {600, 80});
  second.gameObject().AddComponent<LayoutElement>().preferredHeight = 80;
  Layout();
  EXPECT_NEAR(list.rect().size.y, 160, 1e-3f);
  row.gameObject().SetActive(false);  // the list closes up
  Layout();
  EXPECT_NEAR(list.rect().size.y, 80, 1e-3f);
  EXPECT_NEAR(second.anchoredPosition().y, -40, 1e-3f);
}

TEST_F(UiTest, ReusedContentFollowsShowingHidingAndSiblingOrder) {
  Image& back = AddElementWith<Image>("Back");
  Image& front = AddElementWith<Image>("Front");
  CanvasContent content;
  content.Collect(*canvas, nullptr);
  ASSERT_EQ(content.items().size(), 2u);
  content.Collect(*canvas, nullptr);
  EXPECT_FALSE(content.walkedLastTime());

  front.transform().SetSiblingIndex(0);
  content.Collect(*canvas, nullptr);
  EXPECT_TRUE(content.walkedLastTime());
  ASSERT_EQ(content.items().size(), 2u);
  EXPECT_EQ(content.items()[0].graphic, &front);

  back.gameObject().SetActive(false);
  content.Collect(*canvas, nullptr);
  ASSERT_EQ(content.items().size(), 1u);
  back.gameObject().SetActive(true);
  front.SetEnabled(false);
  content.Collect(*canvas, nullptr);
  ASSERT_EQ(content.items().size(), 1u);
  EXPECT_EQ(content.items()[0].graphic, &back);
}

}  // namespace
}  // namespace engine::testing
