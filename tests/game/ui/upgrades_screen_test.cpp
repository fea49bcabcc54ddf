// The upgrades screen: what each stat's row shows, the buying rule and the maximum.
#include <gtest/gtest.h>

#include "engine/math/rotation.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/ui_horizontal_upgrade_panel.h"
#include "game/ui/ui_resource_bar.h"
#include "game/ui/ui_segmented_bar.h"
#include "game/ui/ui_upgrades_screen.h"
#include "tests/game/ui/ui_scene.h"

namespace ui_testing {
namespace {

using blastyard::testing::DesignEvents;

using Row = GameConfigSO::UpgradeData;
using UISystem::UIHorizontalUpgradePanel;

// Sets up upgrade tables and saved levels, then compares what each stat's row shows and what a
// press buys. A table row holds a value and a price, and the stat's current level is the index of
// the row on offer, so a level equal to the table's size means the maximum. Tables are put into
// the fixture's configuration, which the game core holds by pointer. When a test changes levels or
// tables after Start(), it calls Open() or UpdatePanels() before reading the row.
class UpgradesScreenTest : public UiScene {
 protected:
  UISystem::UIUpgradesScreen& Screen() { return *ui->UpgradesScreen; }
  static std::string LevelText(const UIHorizontalUpgradePanel& panel) { return panel.levelText->text(); }
  static std::string Price(const UIHorizontalUpgradePanel& panel) { return panel.buttonText->text(); }
  static std::string Description(const UIHorizontalUpgradePanel& panel) { return panel.descriptionText->text(); }
  // Segments are counted by colour, so this works only while fullColor differs from the colour of
  // an empty segment.
  static int FilledSegments(const UIHorizontalUpgradePanel& panel) {
    int filled = 0;
    for (const engine::Image* segment : panel.segmentedBar->allSegments()) {
      filled += segment->color() == panel.segmentedBar->fullColor ? 1 : 0;
    }
    return filled;
  }
  void Press(UIHorizontalUpgradePanel& panel) { panel.OnButtonPressed(); }
};

TEST_F(UpgradesScreenTest, RowsShowLevelSegmentsDescriptionAndPriceOfTheNextStep) {
  config.GameConfig.UpgradeSpeedData = {{0.5f, 0}, {1, 25}, {10, 40}};
  Start();
  data().SetMoveSpeedLevel(1);
  Screen().Open();

  UIHorizontalUpgradePanel& speed = *Screen().SpeedPanel();
  EXPECT_EQ(LevelText(speed), "lvl 2");
  EXPECT_EQ(FilledSegments(speed), 1);
  EXPECT_EQ(speed.segmentedBar->allSegments().size(), 3u) << "one segment per row of the table";
  EXPECT_EQ(Description(speed), "speed +1");
  EXPECT_EQ(Price(speed), "25");
  EXPECT_TRUE(speed.buttonIconImage->gameObject().activeSelf());
  EXPECT_EQ(Screen().ExplosivesPowerPanel()->segmentedBar->allSegments().size(), 5u);
}

TEST_F(UpgradesScreenTest, DescriptionsWriteTheValueInItsShortestDecimalForm) {
  const struct {
    float value;
    const char* shown;
  } cases[] = {{0.5f, "speed +0.5"}, {10, "speed +10"}, {1.25f, "speed +1.25"}, {0.1f, "speed +0.1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // Replacing the table after the start still works, because the game core was given a pointer
    // to this configuration and not a copy.
    config.GameConfig.UpgradeSpeedData = {{c.value, 5}};
    // The scene is built once, in the first pass, after the first table is in place; the later
    // passes only redraw the rows.
    if (!ui) Start();
    Screen().UpdatePanels(StatType::None);
    EXPECT_EQ(Description(*Screen().SpeedPanel()), c.shown);
  }
}

TEST_F(UpgradesScreenTest, AFreeFirstStepShowsFreeWithoutTheCoinAndBuysWithNoMoney) {
  config.GameConfig.UpgradeSpeedData = {{0.5f, 0}, {1, 25}};
  Start();
  UIHorizontalUpgradePanel& speed = *Screen().SpeedPanel();
  EXPECT_EQ(LevelText(speed), "lvl 1");
  EXPECT_EQ(FilledSegments(speed), 0);
  EXPECT_EQ(Description(speed), "speed +0.5");
  EXPECT_EQ(Price(speed), "FREE");
  EXPECT_FALSE(speed.buttonIconImage->gameObject().activeSelf());

  // A price of 0 passes the money check with an empty purse, so the level rises and the money
  // stays at 0.
  Press(speed);
  EXPECT_EQ(data().MoveSpeedLevel(), 1);
  EXPECT_EQ(data().Money(), 0);
}

TEST_F(UpgradesScreenTest, PricesOfZeroOrLessShowFree) {
  Start();
  UIHorizontalUpgradePanel& panel = *Screen().SpeedPanel();
  // A negative price is shown as free too, and the coin is hidden along with the number.
  for (int price : {0, -3}) {
    panel.UpdatePrice(price);
    EXPECT_EQ(Price(panel), "FREE") << price;
    EXPECT_FALSE(panel.buttonIconImage->gameObject().activeSelf()) << price;
  }
  panel.UpdatePrice(7);
  EXPECT_EQ(Price(panel), "7");
}

TEST_F(UpgradesScreenTest, BuyingNeedsTheWholePrice) {
  const struct {
    const char* name;
    int money;
    int levelAfter;
    int moneyAfter;
  } cases[] = {{"just enough", 25, 1, 0}, {"one coin short", 24, 0, 24}, {"plenty", 100, 1, 75}};
  config.GameConfig.UpgradeExplosivesCapacityData = {{1, 25}, {2, 50}};
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data().SetExplosiveCapacityLevel(0);
    data().SetMoney(c.money);
    Screen().UpdatePanels(StatType::None);
    engine::Haptics::ClearRecentPatterns();
    Press(*Screen().ExplosivesCapacityPanel());
    EXPECT_EQ(data().ExplosiveCapacityLevel(), c.levelAfter);
    EXPECT_EQ(data().Money(), c.moneyAfter);
    if (c.levelAfter == 1) {
      EXPECT_EQ(ui->MoneyBar->_amountText->text(), std::to_string(c.moneyAfter));
    }
    // Two medium pulses (the panel and the purchase), and the light one of the success or the shake.
    EXPECT_EQ(HapticCount(engine::HapticPattern::Medium), 2);
    EXPECT_EQ(HapticCount(engine::HapticPattern::Light), 1);
  }
}

TEST_F(UpgradesScreenTest, AfterTheLastRowTheRowIsMaxedAndTheButtonIsOff) {
  config.GameConfig.UpgradeCollectorCapacityData = {{5, 10}, {8, 20}};
  Start();
  // Level 1 offers the last row, {8, 20}, and the money covers it exactly. The purchase leads to
  // level 2, for which the table has no row.
  data().SetCollectorCapacityLevel(1);
  data().SetMoney(20);
  Screen().UpdatePanels(StatType::None);
  UIHorizontalUpgradePanel& panel = *Screen().CollectorCapacityPanel();
  Press(panel);

  EXPECT_EQ(data().CollectorCapacityLevel(), 2);
  EXPECT_EQ(LevelText(panel), "lvl max");
  // With no next step to offer, the description falls back to the last row bought, value 8.
  EXPECT_EQ(Description(panel), "max garbage +8");
  EXPECT_EQ(Price(panel), "max");
  EXPECT_FALSE(panel.buttonIconImage->gameObject().activeSelf());
  EXPECT_FALSE(panel.button->interactable());

  data().SetMoney(500);
  // The limit is kept by the purchase itself and not only by the disabled button, so neither the
  // level nor the 500 changes.
  Screen().UpgradeCollectorCapacity();  // called without the button, as the tutorial may
  EXPECT_EQ(data().CollectorCapacityLevel(), 2);
  EXPECT_EQ(data().Money(), 500);
}

TEST_F(UpgradesScreenTest, EachTableRowHasASegmentSoTheMaximumFillsTheBar) {
  config.GameConfig.UpgradeSpeedData = {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}};
  config.GameConfig.UpgradeCollectorCapacityData = std::vector<Row>(14, Row{1, 10});  // more than a row shows
  Start();
  data().SetMoveSpeedLevel(5);
  Screen().Open();
  const UIHorizontalUpgradePanel& speed = *Screen().SpeedPanel();
  EXPECT_EQ(LevelText(speed), "lvl max");
  EXPECT_EQ(speed.segmentedBar->allSegments().size(), 5u);
  EXPECT_EQ(FilledSegments(speed), 5);
  EXPECT_EQ(Screen().CollectorCapacityPanel()->segmentedBar->allSegments().size(), 10u);
}

TEST_F(UpgradesScreenTest, AButtonOutOfReachIsGreyedAndShakesOnATapUntilTheMoneyCoversIt) {
  config.GameConfig.UpgradeSpeedData = {{1, 25}, {2, 50}};
  Start();
  data().SetMoney(10);
  Screen().Open();
  UIHorizontalUpgradePanel& speed = *Screen().SpeedPanel();
  auto face = [&speed] { return speed.buttonImage->color(); };
  EXPECT_EQ(face(), speed.shortColor);
  EXPECT_TRUE(speed.button->interactable()) << "a tap still answers";
  engine::Haptics::ClearRecentPatterns();
  Press(speed);
  Frames(3);
  EXPECT_EQ(data().MoveSpeedLevel(), 0);
  EXPECT_EQ(HapticCount(engine::HapticPattern::Light), 1);
  auto tilt = [&speed] { return engine::Angle(speed.button->transform().localRotation(), glm::quat(1, 0, 0, 0)); };
  EXPECT_GT(tilt(), 0.1f) << "the button shakes";
  Frames(30);
  EXPECT_NEAR(tilt(), 0, 1e-2f);

  core->ModifyMoney(20);  // a quest's reward while the sheet is open
  Frames(1);
  EXPECT_EQ(face(), speed.buttonColor);
}

TEST_F(UpgradesScreenTest, AnUnusableRowOrAnEmptyTableMaxesTheStatAndBuysNothing) {
  // The row on offer at level 1 has a value that is not a number. It ends the stat there, although
  // a usable row follows, and the description falls back to the first row's value, 1.
  config.GameConfig.UpgradeSpeedData = {{1, 10}, {std::nanf(""), 10}, {3, 10}};
  config.GameConfig.UpgradeCollectorPowerData = {};
  Start();
  data().SetMoveSpeedLevel(1);
  data().SetMoney(100);
  Screen().UpdatePanels(StatType::None);
  Press(*Screen().SpeedPanel());
  Press(*Screen().CollectorPowerPanel());

  EXPECT_EQ(data().MoveSpeedLevel(), 1);
  EXPECT_EQ(data().CollectorLevel(), 0);
  EXPECT_EQ(data().Money(), 100);
  EXPECT_EQ(LevelText(*Screen().SpeedPanel()), "lvl max");
  EXPECT_EQ(Description(*Screen().SpeedPanel()), "speed +1");
  EXPECT_EQ(LevelText(*Screen().CollectorPowerPanel()), "lvl max");
  // An empty table has no earlier row to describe either, so the text is hidden.
  EXPECT_FALSE(Screen().CollectorPowerPanel()->descriptionText->gameObject().activeSelf());
}

TEST_F(UpgradesScreenTest, TheFifthPowerLevelOfAGradeStartsTheNextGrade) {
  // Seven equal rows cover both grades. A grade holds five levels, so the row index is grade * 5 +
  // level.
  config.GameConfig.UpgradeExplosivesPowerData.assign(7, Row{2, 1});
  Start();
  data().SetExplosiveLevel(4);
  data().SetMoney(10);
  Screen().UpdatePanels(StatType::None);
  UIHorizontalUpgradePanel& power = *Screen().ExplosivesPowerPanel();
  EXPECT_EQ(FilledSegments(power), 4);
  Press(power);

  // The step from level 4 would make 5, which becomes grade 1, level 0. The label goes on counting
  // across grades, 1 * 5 + 0 + 1 = 6, and the report carries the total of 5 steps, while the
  // segments start again from none.
  EXPECT_EQ(data().ExplosiveGrade(), 1);
  EXPECT_EQ(data().ExplosiveLevel(), 0);
  EXPECT_EQ(FilledSegments(power), 0);
  EXPECT_EQ(LevelText(power), "lvl 6");
  EXPECT_EQ(DesignEvents().back(), "upgrade_explosionpower_5");

  data().SetExplosiveLevel(2);  // level 7 of 7: the maximum shows every segment full
  Screen().UpdatePanels(StatType::None);
  EXPECT_EQ(LevelText(power), "lvl max");
  EXPECT_EQ(FilledSegments(power), 5);
}

TEST_F(UpgradesScreenTest, PurchasesAreReportedWithTheStatNameInLowerCase) {
  // Prices of 0 let the purchase go through without setting any money first.
  config.GameConfig.UpgradeExplosivesCapacityData = {{1, 0}, {2, 0}};
  Start();
  Screen().Open();
  EXPECT_TRUE(DesignEvents().empty());  // opening applies the stats and reports nothing
  Press(*Screen().ExplosivesCapacityPanel());
  ASSERT_FALSE(DesignEvents().empty());
  // The number at the end is the level reached by the purchase, not the one it started from.
  EXPECT_EQ(DesignEvents().back(), "upgrade_explosioncapacity_1");
}

TEST_F(UpgradesScreenTest, OpeningTwiceKeepsItOpenAndOnlyItCountsAsAScreen) {
  Start();
  EXPECT_FALSE(ui->AnyScreenActive());
  ui->ShowWinScreen();
  // The win screen is open here and still does not count, so code that asks AnyScreenActive()
  // cannot use it to detect a win.
  EXPECT_FALSE(ui->AnyScreenActive());
  Screen().Open();
  Screen().Open();
  EXPECT_TRUE(Screen().isOpen());
  EXPECT_TRUE(ui->AnyScreenActive());
  // Hiding the buttons closes the upgrades screen as well.
  ui->HideButtons();
  EXPECT_FALSE(Screen().isOpen());
}

}  // namespace
}  // namespace ui_testing
