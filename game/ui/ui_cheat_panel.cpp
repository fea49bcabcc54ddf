#include "game/ui/ui_cheat_panel.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/game_data.h"
#include "game/ui/game_ui.h"
#include "game/ui/ui_resource_bar.h"
#include "game/world/mission_context.h"

namespace {

// The whole text as a 32-bit integer, or nothing ("25x", "", "99999999999" do not parse).
bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that does not fit, so success alone is not enough: "25x"
  // puts 25 into value and stops at the x, which the end check rejects. Callers must therefore
  // test the result before using value.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

// Earlier listeners are dropped, so binding again does not run an action twice. The listener holds
// a bare panel pointer, so the panel must live as long as the button can be clicked.
void Bind(engine::Button* button, UICheatPanel* panel, void (UICheatPanel::*action)()) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([panel, action] { (panel->*action)(); });
}

}  // namespace

void UICheatPanel::Awake() {
  Bind(levelPrevButton, this, &UICheatPanel::PrevLevel);
  Bind(levelNextButton, this, &UICheatPanel::NextLevel);
  Bind(gammaPrevButton, this, &UICheatPanel::PrevGamma);
  Bind(gammaNextButton, this, &UICheatPanel::NextGamma);
  if (moneyInputField) moneyInputField->onValueChanged.AddListener([this](const std::string& v) { OnMoneyInput(v); });
  if (slider) slider->onValueChanged.AddListener([this](float v) { SliderChanged(v); });
  if (toggle) toggle->onValueChanged.AddListener([this](bool v) { ToggleChanged(v); });
}

void UICheatPanel::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::F2)) Open();
}

// Works as a switch: a call while the panel shows closes it. The level is read again on each
// opening, since it may have changed while the panel was hidden.
void UICheatPanel::Open() {
  if (!panel) return;
  const bool opening = !panel->activeInHierarchy();
  panel->SetActive(opening);
  if (opening) ShowLevel();
}

void UICheatPanel::ShowLevel() {
  const GameData* data = GameData::Instance();
  if (levelText && data) levelText->SetText(fmt::format("LEVEL {}", data->Level()));
}

// The step is known only as the result of a gamma change, so the label keeps its template text
// until the first press.
void UICheatPanel::ShowGamma(int step) {
  if (gammaText) gammaText->SetText(fmt::format("GAMMA {}", step));
}

void UICheatPanel::PrevLevel() {
  CheatPreviousLevel();
  ShowLevel();
}

void UICheatPanel::NextLevel() {
  CheatNextLevel();
  ShowLevel();
}

void UICheatPanel::PrevGamma() { ShowGamma(CheatPreviousGamma()); }

void UICheatPanel::NextGamma() { ShowGamma(CheatNextGamma()); }

int UICheatPanel::CheatNextGamma() { return colorGamma = std::min(colorGamma + 1, 3); }

int UICheatPanel::CheatPreviousGamma() { return colorGamma = std::max(colorGamma - 1, 1); }

void UICheatPanel::CheatNextLevel() {
  MissionContext* mission = MissionContext::Current();
  if (!mission) return;
  mission->LevelUp();
  mission->NextLevel();
}

void UICheatPanel::CheatPreviousLevel() {
  MissionContext* mission = MissionContext::Current();
  GameData* data = GameData::Instance();
  if (!mission || !data) return;
  data->SetLevel(std::max(1, data->Level() - 1));
  data->SetLocation(std::max(1, data->Location() - 1));
  mission->NextLevel();
}

void UICheatPanel::OnMoneyInput(const std::string& value) {
  GameData* data = GameData::Instance();
  if (!data) return;
  int money = 0;
  if (ParseInt(value, money)) data->SetMoney(std::max(money, 0));  // a typed minus is no debt
  // Refreshed from the stored amount even when the text did not parse: "-50" shows 0, "25x" the
  // old amount.
  if (GameUI* ui = GameUI::Instance(); ui && ui->MoneyBar) ui->MoneyBar->UpdateAmount(data->Money());
}

void UICheatPanel::SetResource(const char* name, const std::string& value) {
  GameData* data = GameData::Instance();
  int amount = 0;
  if (data && ParseInt(value, amount)) data->GetValue(name).Game(amount);
}

void UICheatPanel::OnWoodInput(const std::string& value) { SetResource("Wood", value); }
void UICheatPanel::OnStoneInput(const std::string& value) { SetResource("Stone", value); }
// The iron amount is stored under the name "Metal".
void UICheatPanel::OnIronInput(const std::string& value) { SetResource("Metal", value); }

void UICheatPanel::ToggleChanged(bool) {}
void UICheatPanel::SliderChanged(float) {}
