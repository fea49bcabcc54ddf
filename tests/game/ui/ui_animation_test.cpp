// The self-running UI animations: a bobbing element, a growing one, and a win panel's entrance.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/ui_canvas_animator.h"
#include "game/ui/ui_win_lose_anim.h"
#include "tests/engine/core/engine_fixture.h"

namespace ui_testing {
namespace {

// Runs animation components on bare elements, without the game's interface, by stepping the engine
// with chosen frame lengths. Objects are kept inactive while their components are filled in, and
// activation then starts the animation with complete settings. The checks compare positions,
// scales and alpha at moments picked from the length and shape of each animation.
class UiAnimationTest : public engine::testing::EngineTest {
 protected:
  engine::RectTransform& Element(const char* name, engine::Transform* parent = nullptr) {
    return engine::RequireRectTransform(scene().CreateObject(name, parent));
  }
};

TEST_F(UiAnimationTest, APositionChannelOnXSwingsAroundItsOriginWithTheGameClock) {
  engine::RectTransform& badge = Element("Badge");
  badge.transform().SetLocalPosition({10, 5, 0});
  engine::GameObject& holder = scene().CreateObject("Animator");
  // Activated only after the list is filled, so that the animator does not wake with no entries.
  holder.SetActive(false);
  auto& animator = holder.AddComponent<UICanvasAnimator>();
  UIAnimatorComponent bob;
  bob.rectTransform = &badge;
  bob.PositionComponentEnabled = true;
  bob.PositionComponent.axis = UIAnimatorComponent::PositionAxis::X;
  animator.uiAnimators.push_back(bob);
  holder.SetActive(true);

  // The origin is x = 10. At time 0 the swing is at its positive end, 11, and after pi seconds it
  // is at the opposite end, 9: a cosine with amplitude 1 and one radian per second.
  animator.uiAnimators[0].Update();  // game time 0
  EXPECT_NEAR(badge.transform().localPosition().x, 11, 1e-4f);
  const float pi = std::numbers::pi_v<float>;
  // A hundred steps of pi / 100 add up to half a cycle.
  Frames(100, pi / 100);
  EXPECT_NEAR(badge.transform().localPosition().x, 9, 1e-3f);
  EXPECT_FLOAT_EQ(badge.transform().localPosition().y, 5);
}

TEST_F(UiAnimationTest, AOneWayScaleGrowsToItsTargetInAboutOnePointSevenSecondsAndNeverShrinks) {
  engine::RectTransform& grower = Element("Grower");
  engine::RectTransform& big = Element("Big");
  // One element starts below the target scale of 1 and the other above it, at 2, to show that a
  // one-way animation grows the first and leaves the second alone.
  grower.transform().SetLocalScale(glm::vec3(0));
  big.transform().SetLocalScale(glm::vec3(2));
  engine::GameObject& holder = scene().CreateObject("Animator");
  holder.SetActive(false);
  auto& animator = holder.AddComponent<UICanvasAnimator>();
  for (engine::RectTransform* rect : {&grower, &big}) {
    UIAnimatorComponent grow;
    grow.rectTransform = rect;
    grow.ScaleComponentEnabled = true;
    grow.ScaleComponent.loop = false;
    animator.uiAnimators.push_back(grow);
  }
  holder.SetActive(true);
  Frames(100, 0.016f);  // 1.6 s
  EXPECT_LT(grower.transform().localScale().x, 1.0f);
  Frames(10, 0.016f);  // 1.76 s
  EXPECT_FLOAT_EQ(grower.transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(big.transform().localScale().x, 2.0f);
}

TEST_F(UiAnimationTest, AWinPanelFadesInSlidesItsButtonAndPopsItsBadges) {
  engine::GameObject& panel = scene().CreateObject("WinPanel");
  engine::RequireRectTransform(panel);
  panel.SetActive(false);
  auto& group = panel.AddComponent<engine::CanvasGroup>();
  engine::RectTransform& button = Element("Button", &panel.transform());
  engine::RectTransform& badge = Element("Badge", &panel.transform());
  auto& entrance = panel.AddComponent<UI_WinLose_Anim>();
  entrance.canvasGroup = &group;
  entrance.button = &button;
  entrance.buttonDuration = 0.5f;
  entrance.scaleObject = {&badge};
  panel.SetActive(true);
  EXPECT_FLOAT_EQ(group.alpha(), 0);
  EXPECT_FLOAT_EQ(badge.transform().localScale().x, 0);

  Frames(6, 1.0f / 60);  // 0.1 s
  EXPECT_LT(badge.transform().localScale().x, 0.2f);
  Frames(24, 1.0f / 60);                     // 0.5 s
  EXPECT_NEAR(group.alpha(), 0.75f, 0.03f);  // halfway through the second, on the default out-quad ease
  EXPECT_FLOAT_EQ(badge.transform().localScale().x, 1);
  EXPECT_NEAR(button.anchoredPosition().y, -350, 1);
  Frames(40, 1.0f / 60);
  EXPECT_FLOAT_EQ(group.alpha(), 1);

  panel.SetActive(false);
  EXPECT_FLOAT_EQ(group.alpha(), 0);
  EXPECT_FLOAT_EQ(button.transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(badge.transform().localScale().x, 0);
}

}  // namespace
}  // namespace ui_testing
