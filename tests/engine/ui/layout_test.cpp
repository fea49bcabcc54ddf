#include <gmock/gmock.h>

#include "engine/ui/layout.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Sets just the preferred height; the width is left to the parent's group.
RectTransform& Row(RectTransform& parent, const char* name, float preferredHeight) {
  GameObject& object = parent.scene().CreateObject(name, &parent.transform());
  RectTransform& rect = RequireRectTransform(object);
  object.AddComponent<LayoutElement>().SetPreferredHeight(preferredHeight);
  return rect;
}

TEST_F(UiTest, VerticalGroupStacksActiveChildrenAndFitsItsHeight) {
  RectTransform& list = AddElement("List", nullptr, {600, 10});
  list.SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 10});  // hangs from the top centre
  auto& group = list.gameObject().AddComponent<LayoutGroup>();
  group.SetPadding({10, 10, 20, 20});
  group.SetSpacing(5);
  group.SetChildForceExpandWidth(true);
  list.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  RectTransform& a = Row(list, "A", 100);
  RectTransform& hidden = Row(list, "Hidden", 300);
  RectTransform& b = Row(list, "B", 50);
  hidden.gameObject().SetActive(false);
  Layout();

  EXPECT_FLOAT_EQ(list.rect().height(), 20 + 100 + 5 + 50 + 20);
  EXPECT_FLOAT_EQ(a.rect().width(), 580);
  const auto aCorners = a.GetWorldCorners();
  const auto bCorners = b.GetWorldCorners();
  EXPECT_FLOAT_EQ(aCorners[1].y, 1920 - 20);          // top of A below the top padding
  EXPECT_FLOAT_EQ(aCorners[1].x, 540 - 300 + 10);     // left padding
  EXPECT_FLOAT_EQ(bCorners[1].y, aCorners[0].y - 5);  // spacing between rows
  EXPECT_FLOAT_EQ(bCorners[0].y - bCorners[1].y, -50);
}

TEST_F(UiTest, HorizontalGroupSharesSpareRoomByFlexibleWeight) {
  RectTransform& bar = AddElement("Bar", nullptr, {700, 100});
  auto& group = bar.gameObject().AddComponent<LayoutGroup>();
  group.SetDirection(LayoutDirection::Horizontal);
  group.SetChildForceExpandHeight(true);
  GameObject& icon = scene().CreateObject("Icon", &bar.transform());
  auto& iconElement = icon.AddComponent<LayoutElement>();
  iconElement.SetPreferredWidth(100);
  GameObject& label = scene().CreateObject("Label", &bar.transform());
  auto& labelElement = label.AddComponent<LayoutElement>();
  labelElement.SetPreferredWidth(200);
  labelElement.SetFlexibleWidth(1);
  RequireRectTransform(icon);
  RequireRectTransform(label);
  Layout();
  EXPECT_FLOAT_EQ(icon.GetComponent<RectTransform>()->rect().width(), 100);
  // The preferred widths use 300 of 700. The spare 400 goes to the label, the one child given a
  // flexible weight: 200 + 400 = 600.
  EXPECT_FLOAT_EQ(label.GetComponent<RectTransform>()->rect().width(), 600);
  EXPECT_FLOAT_EQ(label.GetComponent<RectTransform>()->rect().height(), 100);
  // The bar's left edge is at 540 - 350 = 190, and the icon's 100 puts the label at 290.
  EXPECT_FLOAT_EQ(label.GetComponent<RectTransform>()->GetWorldCorners()[0].x, 540 - 350 + 100);
}

}  // namespace
}  // namespace engine::testing
