// The quest panel's reward badge and entrance, the masking hint, the arrow pointers and the
// trackers' angles, on the game's own interface and arrow template.
#include <gtest/gtest.h>

#include <cmath>

#include "content/story/arrow_pointer_builder.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tutorial/arrow_pointer.h"
#include "game/tutorial/mask_cutout.h"
#include "game/tutorial/ui_quest.h"
#include "game/tutorial/ui_quest_panel.h"
#include "game/tutorial/ui_quest_reward.h"
#include "game/tutorial/ui_tracker_pointer.h"
#include "game/tutorial/ui_tutorial_hint.h"
#include "game/ui/ui_resource_bar.h"
#include "tests/game/ui/ui_scene.h"

namespace {

// Drives the tutorial's interface pieces directly, without running the tutorial itself, and checks
// them at chosen moments. The quest panel, badge and hint come from the running interface after
// Start, while the arrow is built on a bare object in the scene. Time passes only through Frames,
// at 60 per second, so each animation is tested by how far it has come after a number of frames.
// The tracker angle is a plain function and needs no scene.
class Guidance : public ui_testing::UiScene {
 protected:
  // Rounds to the nearest frame, so 0.35 s is 21 frames even if the float product falls just below
  // 21.
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  UIQuestPanel& panel() { return *GameUI::Instance()->QuestPanel; }
  UIQuestReward& badge() { return *panel().RewardPanelRect()->gameObject().GetComponent<UIQuestReward>(); }
};

// Each row: when the player taps the badge (negative: never), the money after it all, and by when
// the badge has gone.
struct RewardCase {
  float tapAt;
  int money;
  float hiddenBy;
};

TEST_F(Guidance, TheRewardBadgePaysOnceWhenItHasOpenedOrWhenTappedAndThenShrinksAway) {
  Start();
  // Untapped, the badge pays between 0.35 and 0.45 s. A tap at 0.6 s comes after that payment and
  // must not add another; a tap at 0.2 s comes before it and brings the end forward from 1.25 to
  // 0.85 s.
  for (const RewardCase& c : {RewardCase{-1, 10, 1.25f}, RewardCase{0.6f, 10, 1.25f}, RewardCase{0.2f, 10, 0.85f}}) {
    SCOPED_TRACE(c.tapAt);
    data().SetMoney(0);
    panel().SetRewardValue(10);
    // The payment is this callback, so running it twice would leave 20 instead of 10.
    panel().RewardSequence([] { GameCore::Instance()->ModifyMoney(10); }, nullptr);
    EXPECT_EQ(badge().rewardAmount->text(), "10");
    float t = 0;
    // Takes times counted from the start of the sequence, not durations, because t carries over
    // between calls. The small margin keeps rounding in the summed sixtieths from adding a frame.
    auto until = [&](float end) {
      for (; t + 1e-4f < end; t += 1.0f / 60) Frames(1);
    };
    if (c.tapAt >= 0) {
      until(c.tapAt);
      badge().Collect();
    } else {
      until(0.35f);
      EXPECT_EQ(data().Money(), 0) << "not before the badge has opened";
      until(0.45f);
      EXPECT_EQ(data().Money(), 10);
      // Still visible here and gone at 1.25 s, which pins the end of the untapped badge to a tenth
      // of a second.
      until(1.15f);
      EXPECT_TRUE(panel().IsRewardActive());
    }
    until(c.hiddenBy);
    EXPECT_FALSE(panel().IsRewardActive());
    EXPECT_EQ(data().Money(), c.money);
    until(2);
    EXPECT_EQ(data().Money(), c.money) << "nothing more is paid later";
  }
}

TEST_F(Guidance, OpeningTheQuestAgainRestartsItsEntranceFromBelow) {
  Start();
  panel().OpenQuest();
  Seconds(1);
  engine::RectTransform& bar = *panel().UIQuest()->rectTransform;
  EXPECT_NEAR(bar.anchoredPosition().y, -400, 0.5f);
  EXPECT_TRUE(panel().IsQuestActive());
  panel().OpenQuest();
  // Checked with no frame in between: reopening must put the bar back at its start at once, 500
  // units below its resting place.
  EXPECT_NEAR(bar.anchoredPosition().y, -900, 0.5f);
  panel().CloseQuest();
  Seconds(0.35f);
  EXPECT_FALSE(panel().IsQuestActive());
}

TEST_F(Guidance, TheHintCutsAHoleOverItsTargetThatLetsPressesThroughAndForgetsItsSizeWhenOff) {
  Start();
  LayOut({540, 960});
  UITutorialHint& hint = *GameUI::Instance()->TutorialHint;
  engine::RectTransform& target = engine::RequireRectTransform(GameUI::Instance()->MoneyBar->gameObject());
  hint.MaskOn(target, {1200, 250});
  hint.HandOn(target);
  // The second layout comes after the mask is set, so the positions read below belong to the new
  // hole.
  LayOut({540, 960});
  EXPECT_TRUE(hint.gameObject().activeSelf());
  EXPECT_TRUE(hint.hintHand->gameObject().activeSelf());
  EXPECT_EQ(hint.hintMask->sizeDelta(), glm::vec2(1200, 250));
  // The cutout is shifted opposite to its hole, so the negated position is the hole's middle in
  // the cutout's own coordinates: shifted by (-100, -300), the hole is at (100, 300).
  const glm::vec2 holeMiddle = -glm::vec2(hint.cutout->transform().localPosition());
  EXPECT_FALSE(hint.cutout->Raycast(holeMiddle)) << "a press in the hole reaches what lies below";
  // The hole is 250 high, so 400 above its middle is well past the edge at 125.
  EXPECT_TRUE(hint.cutout->Raycast(holeMiddle + glm::vec2(0, 400))) << "the dark part catches presses";
  hint.HintOff();
  EXPECT_FALSE(hint.gameObject().activeSelf());
  EXPECT_EQ(hint.hintMask->sizeDelta(), glm::vec2(300, 300));
}

TEST_F(Guidance, AFollowingArrowShrinksAwayOnceThePlayerIsCloserThanTenUnits) {
  engine::GameObject& player = scene().CreateObject("Player");
  engine::GameObject& target = scene().CreateObject("Target");
  target.transform().SetPosition({0, 0, 12});
  engine::GameObject& root = scene().CreateObject("Arrow");
  content::BuildArrowPointer(root);
  ArrowPointer& arrow = *root.GetComponent<ArrowPointer>();
  arrow.Initialize(player.transform(), target.transform());
  Frames(30);
  EXPECT_NEAR(root.transform().localScale().x, 1, 1e-4f);
  EXPECT_NEAR(glm::length(arrow.holder->localPosition()), 5, 1e-3f) << "five units out towards the target";
  EXPECT_GT(arrow.holder->forward().z, 0.99f);
  // The distance drops from 12 to 9, below the limit of ten.
  player.transform().SetPosition({0, 0, 3});
  Frames(6);  // 0.1 s of the 0.17 s the scale vector takes at 10 per second
  // Scale (1, 1, 1) is about 1.73 long; 0.1 s at 10 per second takes off 1, leaving roughly 0.42
  // on each axis. After 12 frames the 2 units allowed exceed 1.73, so it is zero.
  EXPECT_GT(root.transform().localScale().x, 0.01f);
  EXPECT_LT(root.transform().localScale().x, 0.9f);
  Frames(6);
  EXPECT_NEAR(root.transform().localScale().x, 0, 1e-4f);

  // The same arrow is set up again as a marker with an offset; its height must be right before any
  // frame runs.
  arrow.Initialize(target.transform(), glm::vec3(0, 2.5f, 0));
  EXPECT_NEAR(root.transform().position().y, 2.5f, 1e-4f);
  EXPECT_LT(arrow.holder->forward().y, -0.99f) << "a marker points down at its target";
  arrow.Return();
  EXPECT_FALSE(root.activeSelf());
  EXPECT_EQ(arrow.target(), nullptr);
}

TEST(TrackerAngle, IsTheDirectionsAngleInWholeDegreesFromZeroTo360) {
  const std::pair<glm::vec2, int> cases[] = {{{1, 0}, 0},    {{0, 1}, 90},   {{-1, 0}, 180},
                                             {{0, -1}, 270}, {{1, -1}, 315}, {{0.7071f, 0.7072f}, 45}};
  // Directions below the x axis wrap instead of going negative: (1, -1) is -45 and becomes 315.
  // The last pair is slightly over 45 and must still give 45.
  for (const auto& [direction, angle] : cases) EXPECT_EQ(UITrackerPointer::GetAngleFromVector(direction), angle);
}

}  // namespace
