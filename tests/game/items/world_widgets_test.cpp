#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/platform/haptics.h"
#include "game/data/game_data.h"
#include "tests/game/items/item_scene.h"

namespace {

using namespace items_testing;
using UISystem::UIInteractionDialog;
constexpr float kFrame = 1.0f / 60.0f;

class WorldWidgets : public ItemScene {
 protected:
  WorldWidgets() { character.transform().SetPosition({2, 0, 1}); }

  UIInteractionDialog& ShowDialog(float seconds) {
    UIInteractionDialog* dialog = pools->GetInteractionDialog();
    EXPECT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->gameObject().name(), "FillDialog");
    dialog->transform().SetParent(nullptr);
    dialog->worldTarget = &character.transform();
    dialog->Initialize([this] { ++completions; }, seconds);
    return *dialog;
  }
  static int LightHaptics() {
    int count = 0;
    for (engine::HapticPattern pattern : engine::Haptics::RecentPatterns())
      count += pattern == engine::HapticPattern::Light;
    return count;
  }

  // Takes widgets from the pool with `take` until `wanted` comes out again.
  template <class T, class Take>
  T* TakeAgain(const T* wanted, Take take) {
    const int made = pools->pooledObjects();
    for (int taken = 0; taken <= made; ++taken) {
      if (T* widget = take(); widget == wanted) return widget;
    }
    return nullptr;
  }

  engine::GameObject& character = scene().CreateObject("Character");
  int completions = 0;
};

TEST_F(WorldWidgets, FillDialogFillsOverItsTimeThenShrinksSinkingAndCallsBackAtTheStartOfTheShrink) {
  scene().CreateObject("Data").AddComponent<GameData>().SetVibration(true);
  engine::Haptics::ClearRecentPatterns();
  UIInteractionDialog& dialog = ShowDialog(1);
  Frames(30);
  EXPECT_NEAR(dialog.fill->fillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(dialog.transform().position(), glm::vec3(2, 3, 1)) << "follows 3 units above its target";
  // 62 frames are about 1.03 s, just past the one-second fill. At one tick per 0.075 s, a second
  // has room for 1 / 0.075 = 13.3 ticks, hence the bound of 14.
  Frames(32);
  EXPECT_EQ(completions, 1);
  EXPECT_LE(LightHaptics(), 14) << "at most one light tick per 0.075 s";
  EXPECT_GE(LightHaptics(), 10);
  // Frame 89 is about 1.48 s: the shrink is nearly over and the height has sunk from 3 to 1.5.
  // Four more frames pass 1.5 s, when the dialog goes back.
  Frames(27);
  EXPECT_LT(dialog.transform().localScale().x, 0.01f);
  EXPECT_NEAR(dialog.transform().position().y, 1.5f, 0.05f);
  Frames(4);
  EXPECT_FALSE(dialog.gameObject().activeSelf()) << "back in the pool";
  EXPECT_EQ(completions, 1);
}

TEST_F(WorldWidgets, ClosingTheDialogEarlyNeverCallsBack) {
  UIInteractionDialog& dialog = ShowDialog(1);
  Frames(20);
  dialog.CloseAnimation();
  // 110 frames in all, well past the moment a one-second fill would have called back.
  Frames(90);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(dialog.gameObject().activeSelf());
}

TEST_F(WorldWidgets, PopupsRiseAndFadeOverTheirLifetimeThenReturnToThePool) {
  struct Case {
    const char* text;
    float lifetime;
  };
  for (const Case& c : {Case{"MAX", 1.0f}, Case{"+5", 0.5f}}) {
    SCOPED_TRACE(c.text);
    UISystem::UIWorldPopup* popup = pools->GetPopup();
    ASSERT_NE(popup, nullptr);
    popup->transform().SetParent(nullptr);
    popup->transform().SetPosition({0, 2, 0});
    popup->SetText(c.text, {1, 0, 0, 1});
    popup->Initialize(c.lifetime);
    EXPECT_EQ(popup->description->text(), c.text);
    // In float, 1.0f / kFrame falls just under 60 and truncates to 59, so 57 frames run. The four
    // later frames bring that to 61, past the lifetime.
    Frames(static_cast<int>(c.lifetime / kFrame) - 2);
    EXPECT_NEAR(popup->transform().position().y, 3, 0.05f);
    EXPECT_LT(popup->canvasGroup->alpha(), 0.1f);
    Frames(4);
    EXPECT_FALSE(popup->gameObject().activeSelf());
  }
}

// At a mission change the pools take every widget back, some in the middle of their animation. The
// same instance handed out again must stay with its next holder: the end of the animation it was cut
// out of must not give it back a second time.
TEST_F(WorldWidgets, AWidgetTakenBackMidAnimationStaysWithItsNextHolder) {
  UIInteractionDialog& closing = ShowDialog(1);
  closing.CloseAnimation();
  UISystem::UIWorldPopup* rising = pools->GetPopup();
  ASSERT_NE(rising, nullptr);
  rising->transform().SetParent(nullptr);
  rising->Initialize(0.5f);
  Frames(5);
  pools->ResetPools();

  UIInteractionDialog* dialog = TakeAgain(&closing, [this] { return pools->GetInteractionDialog(); });
  ASSERT_NE(dialog, nullptr);
  dialog->transform().SetParent(nullptr);
  dialog->Initialize(nullptr, 2);
  UISystem::UIWorldPopup* popup = TakeAgain(rising, [this] { return pools->GetPopup(); });
  ASSERT_NE(popup, nullptr);
  popup->transform().SetParent(nullptr);
  popup->Initialize(2);
  Frames(60);
  EXPECT_TRUE(dialog->gameObject().activeSelf()) << "the cut close gave the dialog back";
  EXPECT_NEAR(dialog->transform().localScale().x, 1, 1e-4f);
  EXPECT_TRUE(popup->gameObject().activeSelf()) << "the cut rise gave the pop-up back";
}

TEST_F(WorldWidgets, AnItemPopupShowsPlusItsValue) {
  CollectableItem& item = Spawn(CollectableType::Money, {0, 0, 0});
  item.Popup({1, 1, 1}, 5, {1, 1, 0, 1});
  engine::GameObject* popup = scene().Find("Popup");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetComponent<UISystem::UIWorldPopup>()->description->text(), "+5");
  EXPECT_EQ(popup->transform().position(), glm::vec3(1, 1, 1));
}

TEST_F(WorldWidgets, OnlyQuotesLongerThanTwentyCharactersAreSizeLimited) {
  UISystem::UIDialogue* bubble = pools->GetCharacterDialog();
  ASSERT_NE(bubble, nullptr);
  bubble->Initialize();
  bubble->SetText(std::string(20, 'a'));
  EXPECT_FALSE(bubble->layoutElement->enabled());
  bubble->SetText(std::string(21, 'a'));
  EXPECT_TRUE(bubble->layoutElement->enabled());
  bubble->Open();
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  Frames(12);
  EXPECT_EQ(bubble->transform().localScale(), glm::vec3(1));
  // No frame runs between the two calls, so Return must reparent the bubble at once.
  bubble->Close();
  bubble->Return();
  EXPECT_EQ(bubble->transform().parent(), &pools->transform());
}

}  // namespace
