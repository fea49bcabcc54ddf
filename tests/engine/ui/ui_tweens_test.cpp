/*
 * Runs the UI tweens in fixed frames and checks the value on the way, at the end, and after the
 * element is destroyed. A test starts its tweens, lets Run() step the engine, and reads the
 * components back.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

constexpr float kFrame = 0.02f;

class UiTweensTest : public UiTest {
 protected:
  // Adding a half rounds to the nearest frame: 0.1 s gives 5 frames even if the division falls
  // just short of 5.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
};

TEST_F(UiTweensTest, EachOneLinerEndsOnItsValue) {
  auto& image = AddElementWith<Image>("Bar");
  auto& label = AddElementWith<Text>("Label");
  auto& group = AddElementWith<CanvasGroup>("Panel");
  RectTransform& rect = image.rectTransform();
  image.SetFillAmount(0);
  group.SetAlpha(1);

  UiTweens::FillAmount(image, 0.75f, 0.2f);
  UiTweens::Color(label, {1, 0, 0, 1}, 0.2f);
  UiTweens::Fade(group, 0.0f, 0.2f);
  UiTweens::AnchorPos(rect, {120, -40}, 0.2f);
  Run(0.1f);
  EXPECT_GT(image.fillAmount(), 0.2f);
  EXPECT_LT(image.fillAmount(), 0.75f);
  // Now 0.3 s in, past the 0.2 s duration, so the end values must be exact and not overshot.
  Run(0.2f);

  EXPECT_FLOAT_EQ(image.fillAmount(), 0.75f);
  EXPECT_EQ(label.color(), glm::vec4(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(120, -40));
}

TEST_F(UiTweensTest, GraphicFadeKeepsTheColourAndPunchComesBack) {
  auto& image = AddElementWith<Image>("Icon");
  image.SetColor({0.2f, 0.4f, 0.6f, 1});
  RectTransform& rect = image.rectTransform();
  rect.SetAnchoredPosition({10, 10});

  UiTweens::Fade(image, 0.25f, 0.2f);
  UiTweens::PunchAnchorPos(rect, {0, 30}, 0.3f);
  Run(0.1f);
  EXPECT_NE(rect.anchoredPosition(), glm::vec2(10, 10));
  // The punch lasts 0.3 s and 0.4 s have passed, so the position is back where it began.
  Run(0.3f);
  EXPECT_EQ(image.color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.25f));
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(10, 10));
}

TEST_F(UiTweensTest, TweenDiesWithItsElement) {
  auto& image = AddElementWith<Image>("Doomed");
  Tween fill = UiTweens::FillAmount(image, 1.0f, 1.0f);
  scene().Destroy(image.gameObject());
  // A tenth of the tween's one second, so it cannot have ended by running out.
  Run(0.1f);
  EXPECT_FALSE(fill.active());
}

}  // namespace
}  // namespace engine::testing
