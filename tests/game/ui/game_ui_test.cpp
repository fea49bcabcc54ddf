// The interface root and the HUD: the fade, the money and progress bars, the popup layer and the
// screens' buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/ui_level_progress.h"
#include "game/ui/ui_popup_screen.h"
#include "game/ui/ui_progress_bar.h"
#include "game/ui/ui_resource_bar.h"
#include "game/ui/ui_text_image_popup.h"
#include "game/ui/ui_win_screen.h"
#include "tests/game/ui/ui_scene.h"

namespace ui_testing {
namespace {

// Checks the interface through timed frames: a call starts a fade, pulse, glide or popup flight,
// Wait() or Frames() advances the clock, and the visible state is read back. Start() has to come
// first, since it builds the scene and sets the ui and core pointers that the helpers use. The
// expected values are sampled during and after each animation, so a change to a duration can break
// a test whose end state is still right.
constexpr float kFrame = 1.0f / 60.0f;

class GameUiTest : public UiScene {
 protected:
  float FadeAlpha() { return ui->TransitionFadeImage->color().w; }
  bool FadeShown() { return ui->TransitionFadeImage->gameObject().activeSelf(); }
  // Steps whole frames until `seconds` have passed.
  void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
  float Fill() { return ui->LevelProgress->progressBar->fillValue(); }
};

TEST_F(GameUiTest, StartShowsTheSavedMoneyAndTheMissionNumber) {
  Write("PLAYER_DATA", R"({"money":340})");
  Start();
  EXPECT_EQ(ui->MoneyBar->_amountText->text(), "340");
  EXPECT_EQ(ui->LevelBar->text(), "Mission 1");
}

// Every picture of the stick (its disc, the rim on it and the handle) goes while the configuration
// hides the joystick or the game puts it away, and comes back with it.
TEST_F(GameUiTest, AHiddenJoystickLeavesNothingOfItOnScreen) {
  config.GameConfig.HideJoystick = true;
  Start();
  engine::Joystick& joystick = *ui->Joystick;
  const auto drawn = [&] {
    std::vector<engine::Image*> images;
    joystick.gameObject().GetComponentsInChildren<engine::Image>(images, true);
    int count = 0;
    for (const engine::Image* image : images) count += image->enabled() && image->gameObject().activeInHierarchy();
    return count;
  };
  Frames(1);
  EXPECT_EQ(drawn(), 0) << "hidden by the configuration";
  joystick.SetTransparent(false);
  Frames(1);
  EXPECT_EQ(drawn(), 3) << "shown";
  joystick.Hide();
  Frames(1);
  EXPECT_EQ(drawn(), 0) << "put away";
  joystick.Show();
  Frames(1);
  EXPECT_EQ(drawn(), 3) << "shown again";
}

TEST_F(GameUiTest, FadeToBlackWaitsItsDelayThenDarkensAndStaysBlack) {
  Start();
  ui->FadeScreen(true, 0.5f);
  EXPECT_TRUE(FadeShown());
  // The first wait ends 0.05 s before the delay does. The next ends 0.25 s after it, when the
  // image is about half dark, and the last leaves ample time to reach full black.
  Wait(0.45f);
  EXPECT_FLOAT_EQ(FadeAlpha(), 0);
  Wait(0.3f);
  EXPECT_GT(FadeAlpha(), 0.3f);
  EXPECT_LT(FadeAlpha(), 0.7f);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(FadeAlpha(), 1);
  EXPECT_TRUE(FadeShown());

  ui->FadeScreen(false, 0);
  // Without a delay the way back still begins at full black, before a frame has run.
  EXPECT_FLOAT_EQ(FadeAlpha(), 1);
  Wait(0.3f);
  EXPECT_LT(FadeAlpha(), 0.7f);
  Wait(0.3f);
  EXPECT_FALSE(FadeShown());
}

TEST_F(GameUiTest, FadingBackWhenClearOnlyHidesTheImage) {
  Start();
  // The image is shown by hand while no fade has darkened the screen, so there is nothing to
  // animate and the call has to hide it at once.
  ui->TransitionFadeImage->gameObject().SetActive(true);
  ui->FadeScreen(false, 0);
  EXPECT_FALSE(FadeShown());
  EXPECT_FALSE(ui->faded());
}

TEST_F(GameUiTest, ASecondFadeRestartsFromItsOwnStartColour) {
  Start();
  ui->FadeScreen(true, 0);
  Wait(0.25f);
  // The first fade is interrupted partway. The second does not go on from that partial alpha but
  // jumps to 1, the start of a fade back.
  ui->FadeScreen(false, 0);
  EXPECT_FLOAT_EQ(FadeAlpha(), 1);
  Wait(0.6f);
  EXPECT_FALSE(FadeShown());
}

TEST_F(GameUiTest, MoneyGainsPulseTheBarOnceAndItShowsTheLastAmount) {
  Start();
  engine::Transform& bar = ui->MoneyBar->transform();
  core->ModifyMoney(1);
  // Three frames are 0.05 s, well inside the pulse, so the scale sampled next is still above 1.
  Frames(3);
  const float early = bar.localScale().x;
  core->ModifyMoney(1);
  Frames(3);
  core->ModifyMoney(1);
  EXPECT_GT(early, 1.0f);
  EXPECT_EQ(ui->MoneyBar->_amountText->text(), "3");
  Wait(0.25f);
  EXPECT_FLOAT_EQ(bar.localScale().x, 1.0f);  // one 0.2 s pulse, not one restarted per gain

  // Taking 50 from 3 stops at 0 in the data. The bar has a lower limit of its own, which the
  // direct call with -12 checks.
  core->ModifyMoney(-50);
  EXPECT_EQ(data().Money(), 0);
  EXPECT_EQ(ui->MoneyBar->_amountText->text(), "0");
  ui->MoneyBar->UpdateAmount(-12);
  EXPECT_EQ(ui->MoneyBar->_amountText->text(), "0");
}

TEST_F(GameUiTest, ProgressBarShowsOnlyValuesBetweenZeroAndOne) {
  Start();
  const struct {
    float value;
    // Infinity shows as 0 although 1.5 shows as 1, so values that are not finite are treated as
    // empty and not capped like large ones.
    float shown;
  } cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-0.2f, 0}, {std::nanf(""), 0}, {INFINITY, 0}};
  for (const auto& c : cases) {
    ui->LevelProgress->SetProgress(c.value);
    EXPECT_FLOAT_EQ(Fill(), c.shown) << c.value;
  }
}

TEST_F(GameUiTest, ADelayedProgressUpdateGlidesOnAShownBarAndJumpsOnAHiddenOne) {
  Start();
  UIProgressBar& bar = *ui->LevelProgress->progressBar;
  bar.SetFillValue(0);
  bool completed = false;
  bar.UpdateProgress(
      0.5f, [&completed] { completed = true; }, true);
  Frames(3);
  EXPECT_GT(Fill(), 0);
  EXPECT_LT(Fill(), 0.5f);
  Wait(0.1f);
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  EXPECT_TRUE(completed);

  bar.gameObject().SetActive(false);
  bool hiddenCompleted = false;
  bar.UpdateProgress(
      0.9f, [&hiddenCompleted] { hiddenCompleted = true; }, true);
  EXPECT_FLOAT_EQ(Fill(), 0.9f);
  EXPECT_FALSE(hiddenCompleted);
}

TEST_F(GameUiTest, BlinkLeavesTheCompletedColourUntilTheBarOpensAgain) {
  Start();
  UIProgressBar& bar = *ui->LevelProgress->progressBar;
  bar.Blink();
  Wait(0.5f);
  EXPECT_EQ(bar.fillBackgroundImage->color(), bar.completedColor);
  // Reopening restores the base colour immediately; no frame passes before the check.
  bar.OpenAnimated(nullptr);
  EXPECT_EQ(bar.fillBackgroundImage->color(), bar.baseColor);
}

TEST_F(GameUiTest, ResourcePopupsFlyToTheEndAndComeBackToTheQueue) {
  Start();
  UIPopupScreen& layer = *ui->PopupScreen;
  ASSERT_EQ(layer.allPopups().size(), 10u);
  // Three popups leave the queue of ten, so seven stay idle until the flight ends.
  layer.ResourcesPopup(ItemSystem::CollectableType::Money, 3, {0, 0, 0}, {0, 5, 0});
  EXPECT_EQ(layer.idleCount(), 7u);
  Wait(0.8f);
  EXPECT_EQ(layer.idleCount(), 10u);
  for (const UITextImagePopup* popup : layer.allPopups()) EXPECT_FALSE(popup->gameObject().activeSelf());

  // Eleven are wanted from a pool of ten, so one is created, and it stays in the pool after its
  // flight. A count of 0 takes none.
  layer.ResourcesPopup(ItemSystem::CollectableType::Money, 11, {0, 0, 0}, {0, 5, 0});
  EXPECT_EQ(layer.allPopups().size(), 11u);
  Wait(0.8f);
  EXPECT_EQ(layer.idleCount(), 11u);
  layer.ResourcesPopup(ItemSystem::CollectableType::Money, 0, {0, 0, 0}, {0, 5, 0});
  EXPECT_EQ(layer.idleCount(), 11u);
  layer.ReturnPopup(*layer.allPopups().front());  // already idle: not queued twice
  EXPECT_EQ(layer.idleCount(), 11u);
}

TEST_F(GameUiTest, TheWinScreenButtonAndItsBackdropEachLogAndGoOn) {
  Start();
  ui->ShowWinScreen();
  int nexts = 0;
  ui->WinScreen->OnNext = [&nexts] { ++nexts; };
  ui->WinScreen->button->onClick.Invoke();
  ui->WinScreen->backgroundButton->onClick.Invoke();
  EXPECT_EQ(nexts, 2);
  EXPECT_EQ(engine::Log::Count("UIWinScreen : Next!"), 2u);
  ui->ShowGameScreen();
  EXPECT_FALSE(ui->WinScreen->isOpen());
}

}  // namespace
}  // namespace ui_testing
