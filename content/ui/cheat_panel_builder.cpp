#include "content/ui/cheat_panel_builder.h"
#include "content/common/swatches.h"

#include <string>
#include <string_view>

#include "content/ui/ui_style.h"
#include "engine/core/game_object.h"
#include "engine/setup/ui_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/ui/switch_toggle.h"
#include "game/ui/ui_cheat_panel.h"

namespace content::ui {
namespace {

// Anchors are fractions of the parent with y running upwards, so this is the middle of the top
// edge.
constexpr glm::vec2 kTop{0.5f, 1};
// Rows are 100 units tall, so a step of 118 leaves an 18-unit gap between them.
constexpr float kRowStep = 118;

// Rows count from 0 and go down from the card's top edge: row 0 is at -150, row 2 at -150 - 236 =
// -386 and row 7 at -976.
float RowY(int row) { return -150 - kRowStep * static_cast<float>(row); }

// Hands back three controls: the value text as the result, and the two buttons through the pointer
// references. The caller passes the view's own button fields, so they are filled in directly.
engine::Text& Stepper(const engine::UiBuilder& ui, engine::Transform& card, int row, std::string_view name,
                      engine::Button*& previous, engine::Button*& next) {
  engine::RectTransform& line = ui.Place(name, card, kTop, {0, RowY(row)}, {640, 100});
  previous = &RoundButton(ui, "Previous", line.transform(), {0, 0.5f}, {0, 0}, {110, 90}, kBlue, kBlueLip);
  Caption(ui, "Text", previous->transform(), "<", 56, {0, 0}, {90, 80});
  next = &RoundButton(ui, "Next", line.transform(), {1, 0.5f}, {0, 0}, {110, 90}, kBlue, kBlueLip);
  Caption(ui, "Text", next->transform(), ">", 56, {0, 0}, {90, 80});
  return Caption(ui, "Value", line.transform(), "", 50, {0, 0}, {380, 90});
}

engine::InputField& Field(const engine::UiBuilder& ui, engine::Transform& card, int row, std::string_view label) {
  engine::RectTransform& line = ui.Place(std::string(label), card, kTop, {0, RowY(row)}, {640, 100});
  engine::Text& name =
      ui.Label("Label", line.transform(), label, 42, {-200, 0}, {240, 90}, kWhite, engine::Alignment::MiddleLeft);
  name.SetBestFit(true, 24, 42);
  engine::Image& box = ui.Panel("Field", line.transform(), {1, 0.5f}, {0, 0}, {380, 90}, swatch::kWhite);
  box.SetBorderScale(0.6f);
  engine::Text& text =
      ui.Label("Text", box.transform(), "", 44, {0, 0}, {350, 80}, kInk, engine::Alignment::MiddleLeft);
  engine::Text& hint = ui.Label("Placeholder", box.transform(), "type a number", 34, {0, 0}, {350, 80}, swatch::kSteel,
                                engine::Alignment::MiddleLeft);
  auto& field = box.gameObject().AddComponent<engine::InputField>();
  field.SetTargetGraphic(&box);
  field.SetTextComponent(&text);
  field.SetPlaceholder(&hint);
  field.contentType = engine::InputContentType::IntegerNumber;
  field.characterLimit = 10;
  return field;
}

}  // namespace

UICheatPanel& BuildCheatPanel(const engine::UiBuilder& ui, engine::Transform& screen) {
  engine::RectTransform& root = Stretch(ui.Place("CheatPanel", screen, {0.5f, 0.5f}, {0, 0}, {0, 0}));
  root.gameObject().SetActive(false);  // woken once its fields are set
  engine::Image& card =
      ui.Panel("Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, {760, 1160}, swatch::Faded(swatch::kInk, 0.95f));
  card.gameObject().SetActive(false);
  Caption(ui, "Title", card.transform(), "CHEATS", 64, {0, 500}, {600, 100}, kAccent);

  auto& view = root.gameObject().AddComponent<UICheatPanel>();
  view.panel = &card.gameObject();
  view.levelText = &Stepper(ui, card.transform(), 0, "Level", view.levelPrevButton, view.levelNextButton);
  view.gammaText = &Stepper(ui, card.transform(), 1, "Gamma", view.gammaPrevButton, view.gammaNextButton);
  view.gammaText->SetText("GAMMA 1");
  view.moneyInputField = &Field(ui, card.transform(), 2, "MONEY");
  engine::InputField& wood = Field(ui, card.transform(), 3, "WOOD");
  engine::InputField& stone = Field(ui, card.transform(), 4, "STONE");
  engine::InputField& metal = Field(ui, card.transform(), 5, "METAL");
  wood.onValueChanged.AddListener([&view](const std::string& value) { view.OnWoodInput(value); });
  stone.onValueChanged.AddListener([&view](const std::string& value) { view.OnStoneInput(value); });
  metal.onValueChanged.AddListener([&view](const std::string& value) { view.OnIronInput(value); });
  view.slider = &VolumeSlider(ui, "Slider", card.transform(), kTop, {0, RowY(6) - 30}, 600);
  SwitchToggle& toggle = Switch(ui, "Toggle", card.transform(), kTop, {0, RowY(7) - 20});
  view.toggle = toggle.gameObject().GetComponent<engine::Toggle>();
  engine::Button& close = IconButton(ui, "CloseButton", card.transform(), "close", {1, 1}, {30, 30}, 100);
  close.onClick.AddListener([&view] { view.Open(); });
  root.gameObject().SetActive(true);
  return view;
}

}  // namespace content::ui
