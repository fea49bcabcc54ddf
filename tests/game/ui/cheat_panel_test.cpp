// The cheat panel: typed money and resources, the gamma and mission steppers, opening and closing.
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/ui/ui_cheat_panel.h"
#include "game/ui/ui_resource_bar.h"
#include "tests/game/ui/ui_scene.h"

namespace ui_testing {
namespace {

// Drives the cheat panel by two routes: text typed into the focused money field, and direct calls
// of its input handlers and steppers. Each test calls Start() first, because Cheats() searches the
// interface that Start() builds. Results are read from the game data, from the labels, or from
// both, so a handler that changes the data but not the screen shows up in the money and mission
// tests.
class CheatPanelTest : public UiScene {
 protected:
  UICheatPanel& Cheats() { return *FindInUi<UICheatPanel>(); }
  // Types into the money field the way a keyboard would, one frame.
  void Type(std::string_view text) {
    systems.input->state().TypeText(text);
    Frames(1);
  }
  std::string Money() { return ui->MoneyBar->_amountText->text(); }
};

TEST_F(CheatPanelTest, TypedMoneyIsSetWhenItIsAWholeNumber) {
  Start();
  Cheats().Open();
  engine::InputField& field = *Cheats().moneyInputField;
  field.ActivateInputField();
  Type("250");
  EXPECT_EQ(field.text(), "250");
  EXPECT_EQ(data().Money(), 250);
  EXPECT_EQ(Money(), "250");

  // The cases share one panel and run in order. The refused texts keep the 250 typed above: "25x"
  // is no whole number and "99999999999" does not fit a 32-bit int. "-40" is accepted but stored
  // as 0, and 17 shows that input still works afterwards.
  const struct {
    const char* text;
    int money;
  } cases[] = {{"25x", 250}, {"", 250}, {"99999999999", 250}, {"-40", 0}, {"17", 17}};
  for (const auto& c : cases) {
    Cheats().OnMoneyInput(c.text);
    EXPECT_EQ(data().Money(), c.money) << c.text;
    EXPECT_EQ(Money(), std::to_string(c.money)) << c.text;
  }
}

TEST_F(CheatPanelTest, TheNumberFieldTakesDigitsBackspaceAndEnter) {
  Start();
  Cheats().Open();
  engine::InputField& field = *Cheats().moneyInputField;
  std::string ended;
  field.onEndEdit.AddListener([&ended](const std::string& text) { ended = text; });
  Type("12");  // not focused: ignored
  EXPECT_EQ(field.text(), "");
  field.ActivateInputField();
  // The field drops the letter and the minus sign one character at a time, so the digits around
  // them stay.
  Type("1a2-3");
  EXPECT_EQ(field.text(), "123");
  // Two backspaces cut "123" to "1" before the 9 is added, all within one frame's text.
  Type("\b\b9");
  EXPECT_EQ(field.text(), "19");
  Type("\n");
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, "19");
  EXPECT_EQ(data().Money(), 19);
}

TEST_F(CheatPanelTest, ResourceFieldsSetTheGameCounters) {
  Start();
  Cheats().OnWoodInput("12");
  Cheats().OnStoneInput("3");
  // A text with a stray letter is refused whole and not read as 7. The iron field feeds the
  // counter stored under "Metal".
  Cheats().OnIronInput("7x");
  EXPECT_EQ(data().GetValue("Wood").Game(), 12);
  EXPECT_EQ(data().GetValue("Stone").Game(), 3);
  EXPECT_EQ(data().GetValue("Metal").Game(), 0);
}

TEST_F(CheatPanelTest, GammaWalksFromOneToThreeAndStays) {
  Start();
  UICheatPanel& cheats = Cheats();
  // The third press finds the value at its upper end and must hold there without wrapping to 1.
  const char* up[] = {"GAMMA 2", "GAMMA 3", "GAMMA 3"};
  for (const char* shown : up) {
    cheats.NextGamma();
    EXPECT_EQ(cheats.gammaText->text(), shown);
  }
  const char* down[] = {"GAMMA 2", "GAMMA 1", "GAMMA 1"};
  for (const char* shown : down) {
    cheats.PrevGamma();
    EXPECT_EQ(cheats.gammaText->text(), shown);
  }
}

TEST_F(CheatPanelTest, MissionSteppersMoveTheSavedMissionAndShowIt) {
  Start();
  UICheatPanel& cheats = Cheats();
  cheats.PrevLevel();
  EXPECT_EQ(data().Level(), 1);
  EXPECT_EQ(cheats.levelText->text(), "LEVEL 1");
  cheats.NextLevel();
  cheats.NextLevel();
  EXPECT_EQ(data().Level(), 3);
  EXPECT_EQ(cheats.levelText->text(), "LEVEL 3");
  cheats.PrevLevel();
  EXPECT_EQ(cheats.levelText->text(), "LEVEL 2");
}

TEST_F(CheatPanelTest, OpenTogglesThePanelAndTheF2KeyOpensIt) {
  Start();
  UICheatPanel& cheats = Cheats();
  EXPECT_FALSE(cheats.panel->activeSelf());
  cheats.Open();
  // Open() called twice closes the panel again, so F2 starts from a closed panel below.
  cheats.Open();
  EXPECT_FALSE(cheats.panel->activeSelf());
  systems.input->state().PressKey(engine::KeyCode::F2);
  Frames(1);
  systems.input->state().ReleaseKey(engine::KeyCode::F2);
  EXPECT_TRUE(cheats.panel->activeSelf());
}

}  // namespace
}  // namespace ui_testing
