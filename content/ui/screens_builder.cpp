#include "content/ui/screens_builder.h"

#include <string_view>

#include "content/ui/ui_style.h"
#include "engine/core/game_object.h"
#include "engine/setup/ui_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "game/ui/switch_toggle.h"
#include "game/ui/ui_lose_screen.h"
#include "game/ui/ui_settings_screen.h"
#include "game/ui/ui_start_screen.h"
#include "game/ui/ui_win_screen.h"

namespace content::ui {
namespace {

constexpr glm::vec2 kMiddle{0.5f, 0.5f};

// Place needs a position and size, but Stretch overwrites them, so zeros are passed.
engine::RectTransform& ScreenRoot(const engine::UiBuilder& ui, std::string_view name, engine::Transform& screen) {
  return Stretch(ui.Place(name, screen, kMiddle, {0, 0}, {0, 0}));
}

// The shadow falls straight down by 14 units, which lifts the card off the backdrop.
engine::Image& CardPanel(const engine::UiBuilder& ui, engine::Transform& parent, glm::vec2 size) {
  engine::Image& card = ui.Panel("MainPanel", parent, kMiddle, {0, 0}, size, kSheet);
  auto& shadow = card.gameObject().AddComponent<engine::Shadow>();
  shadow.effectColor = engine::ColorFromHex(0x000000, 0.3f);
  shadow.effectDistance = {0, -14};
  return card;
}

// Screens are built inactive and woken once their fields are set, so their set-up finds their
// controls; then they are closed until something opens them.
void WakeClosed(engine::GameObject& screen) {
  screen.SetActive(true);
  screen.SetActive(false);
}

// Works for a Screen type that has the fields button, backgroundButton, titleRectTransform and
// titleText; one that lacks any of them fails to compile. The three press screens differ only in
// that type, their title, icon and button text.
template <class Screen>
Screen& BuildPressScreen(const engine::UiBuilder& ui, engine::Transform& screen, std::string_view name,
                         std::string_view title, std::string_view icon, std::string_view buttonText) {
  engine::RectTransform& root = ScreenRoot(ui, name, screen);
  // Must come before the component is added, so that its set-up waits until the fields below are
  // filled.
  root.gameObject().SetActive(false);
  // Created before the card so that it lies behind it. Presses beside the card land here instead
  // of on the HUD, and the screen receives them through backgroundButton.
  engine::Button& backdrop = Backdrop(ui, root.transform());
  engine::Image& card = CardPanel(ui, root.transform(), {820, 760});
  // The ribbon hangs on the card's top edge and is raised by 50 units, so it sticks out above the
  // card.
  engine::Image& ribbon = ui.Panel("Title", card.transform(), {0.5f, 1}, {0, 50}, {700, 150}, kAccent);
  // Only the shadow's colour is set here; its distance keeps the component's default.
  ribbon.gameObject().AddComponent<engine::Shadow>().effectColor = kAccentLip;
  engine::Text& titleText = Caption(ui, "Text", ribbon.transform(), title, 70, {0, 4}, {660, 120});
  ui.Icon("Icon", card.transform(), icon, kMiddle, {0, 40}, {300, 300}).SetRaycastTarget(false);
  engine::Button& button = RoundButton(ui, "Button", card.transform(), {0.5f, 0}, {0, 60}, {460, 140}, kBuy, kBuyLip);
  Caption(ui, "Text", button.transform(), buttonText, 64, {0, 0}, {420, 120});
  auto& view = root.gameObject().AddComponent<Screen>();
  view.button = &button;
  view.backgroundButton = &backdrop;
  // The view gets the whole ribbon's rectangle as well as the text, so the ribbon can be moved
  // separately from its wording.
  view.titleRectTransform = &ribbon.rectTransform();
  view.titleText = &titleText;
  WakeClosed(root.gameObject());
  return view;
}

// One settings line: an icon, its name and a switch; a volume slider under it when given.
SwitchToggle& SettingLine(const engine::UiBuilder& ui, engine::Transform& card, std::string_view name,
                          std::string_view icon, std::string_view label, float y) {
  engine::Image& line = ui.Panel(name, card, {0.5f, 1}, {0, y}, {720, 120}, kRow);
  line.SetRaycastTarget(false);
  engine::Image& badge = ui.Panel("Badge", line.transform(), {0, 0.5f}, {16, 0}, {96, 96}, kBlue);
  badge.SetRaycastTarget(false);
  ui.Icon("Icon", badge.transform(), icon, kMiddle, {0, 0}, {80, 80}).SetRaycastTarget(false);
  engine::Text& text =
      ui.Label("Label", line.transform(), label, 52, {-40, 0}, {300, 90}, kInk, engine::Alignment::MiddleLeft);
  text.SetBestFit(true, 28, 52);
  return Switch(ui, "Switch", line.transform(), {1, 0.5f}, {-24, 0});
}

}  // namespace

// The result is passed on to GameUI by BuildGameUI, unlike those of the start and lose builders.
UIWinScreen& BuildWinScreen(const engine::UiBuilder& ui, engine::Transform& screen) {
  return BuildPressScreen<UIWinScreen>(ui, screen, "WinScreen", "MISSION COMPLETE", "house", "NEXT");
}

UIStartScreen& BuildStartScreen(const engine::UiBuilder& ui, engine::Transform& screen) {
  return BuildPressScreen<UIStartScreen>(ui, screen, "StartScreen", "BLASTYARD", "explosive", "PLAY");
}

UILoseScreen& BuildLoseScreen(const engine::UiBuilder& ui, engine::Transform& screen) {
  return BuildPressScreen<UILoseScreen>(ui, screen, "LoseScreen", "TRY AGAIN", "detonator", "RESTART");
}

// Uses the shared root, backdrop and card but not the press template, because it has a close
// button and several controls in place of one large button.
UISettingsScreen& BuildSettingsScreen(const engine::UiBuilder& ui, engine::Transform& screen) {
  engine::RectTransform& root = ScreenRoot(ui, "SettingsScreen", screen);
  root.gameObject().SetActive(false);
  engine::Button& backdrop = Backdrop(ui, root.transform());
  engine::Image& card = CardPanel(ui, root.transform(), {820, 800});
  engine::Image& ribbon = ui.Panel("Title", card.transform(), {0.5f, 1}, {0, 50}, {620, 140}, kBlue);
  ribbon.gameObject().AddComponent<engine::Shadow>().effectColor = kBlueLip;
  Caption(ui, "Text", ribbon.transform(), "SETTINGS", 70, {0, 4}, {580, 120});
  engine::Button& close = IconButton(ui, "CloseButton", card.transform(), "close", {1, 1}, {30, 30}, 120);
  // The component can be added before the rows below exist because the root is still inactive;
  // what counts is that all fields are set before WakeClosed.
  auto& view = root.gameObject().AddComponent<UISettingsScreen>();
  view.mainPanel = &card.rectTransform();
  view.closeButton = &close;
  view.backgroundButton = &backdrop;
  // The rows sit 240 units apart, at -140, -380 and -620, and a volume slider goes 150 below its
  // row: -140 - 150 = -290 and -380 - 150 = -530. Moving a row means moving its slider by the same
  // amount.
  view.soundSwitchToggle = &SettingLine(ui, card.transform(), "Sound", "sound", "Sound", -140);
  view.soundSlider = &VolumeSlider(ui, "SoundVolume", card.transform(), {0.5f, 1}, {0, -290}, 620);
  view.musicSwitchToggle = &SettingLine(ui, card.transform(), "Music", "music", "Music", -380);
  view.musicSlider = &VolumeSlider(ui, "MusicVolume", card.transform(), {0.5f, 1}, {0, -530}, 620);
  // The last row has no slider. It starts 620 units down and is 120 tall, so it ends at 740 on a
  // card of 800.
  view.hapticSwitchToggle = &SettingLine(ui, card.transform(), "Vibration", "vibration", "Vibration", -620);
  WakeClosed(root.gameObject());
  return view;
}

}  // namespace content::ui
