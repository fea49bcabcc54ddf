#include "content/ui/hud_builder.h"
#include "content/common/swatches.h"

#include "content/ui/ui_style.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/joystick.h"
#include "engine/setup/joystick_view.h"
#include "engine/setup/ui_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/ui_game_screen.h"
#include "game/ui/ui_level_progress.h"
#include "game/ui/ui_progress_bar.h"
#include "game/ui/ui_resource_bar.h"

namespace content::ui {
namespace {

// Anchors for the three top groups, as fractions of the parent with (0, 0) at the lower left.
// Offsets with negative y therefore move down from the top edge.
constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kTopRight{1, 1};

// The resource bar component sits on the back panel and points at the icon and the number inside
// it, so it can change both.
UIResourceBar& MoneyBar(const engine::UiBuilder& ui, engine::Transform& hud) {
  engine::Image& back = ui.Panel("MoneyBar", hud, kTopLeft, {36, -44}, {300, 100}, kPanel);
  engine::Image& icon = ui.Icon("Icon", back.transform(), "money", {0, 0.5f}, {-14, 0}, {116, 116});
  icon.SetRaycastTarget(false);
  engine::Text& amount = Caption(ui, "Amount", back.transform(), "0", 60, {44, 0}, {190, 90});
  // Left alignment keeps the first digit in place beside the icon as the amount grows.
  amount.SetAlignment(engine::Alignment::MiddleLeft);
  back.SetRaycastTarget(false);
  auto& bar = back.gameObject().AddComponent<UIResourceBar>();
  bar._iconImage = &icon;
  bar._amountText = &amount;
  return bar;
}

// Returns only the text, since the caption is what changes; the panel behind it stays as built.
engine::Text& MissionCaption(const engine::UiBuilder& ui, engine::Transform& hud) {
  engine::Image& back = ui.Panel("LevelBar", hud, kTop, {0, -44}, {340, 100}, kPanel);
  back.SetRaycastTarget(false);
  return Caption(ui, "Text", back.transform(), "Mission 1", 56, {0, 0}, {320, 90});
}

// Two components share the back panel's object: UIProgressBar holds the pictures and colours, and
// UILevelProgress points at that bar. The caller receives only the second.
UISystem::UILevelProgress& ProgressBar(const engine::UiBuilder& ui, engine::Transform& hud) {
  engine::Image& back = ui.Panel("LevelProgress", hud, kTop, {20, -176}, {520, 52}, kPanel);
  back.SetBorderScale(0.5f);
  back.SetRaycastTarget(false);
  // The fill is 504 by 36 inside a back of 520 by 52, which leaves an even rim of 8 units on every
  // side.
  engine::Image& fill = ui.Panel("Fill", back.transform(), {0.5f, 0.5f}, {0, 0}, {504, 36}, kProgress);
  fill.SetBorderScale(0.4f);
  // A filled image shows a fraction of its picture instead of changing its size: at 0.25, 126 of
  // the 504 units are visible. The rectangle can stay fixed while the bar moves.
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  fill.SetRaycastTarget(false);
  ui.Icon("House", back.transform(), "house", {0, 0.5f}, {-64, 0}, {104, 104}).SetRaycastTarget(false);
  auto& bar = back.gameObject().AddComponent<UIProgressBar>();
  bar.rectTransform = &back.rectTransform();
  bar.fillImage = &fill;
  bar.fillBackgroundImage = &back;
  // Repeats the colour the back panel was built with, so change both together.
  bar.baseColor = kPanel;
  auto& progress = back.gameObject().AddComponent<UISystem::UILevelProgress>();
  progress.progressBar = &bar;
  return progress;
}

engine::Joystick& Joystick(const engine::UiBuilder& ui, engine::Transform& hud, engine::Canvas& canvas) {
  engine::RectTransform& area = ui.Place("Joystick", hud, {0, 0}, {0, 0}, {0, 0});
  engine::Image& disc =
      ui.Icon("Disc", area.transform(), "soft_disc", {0, 0}, {0, 0}, {400, 400}, engine::ColorFromHex(0x000000, 0.3f));
  engine::Image& handle = ui.Icon("Handle", area.transform(), "white_circle", {0, 0}, {0, 0}, {150, 150});
  engine::Image& rim =
      ui.Icon("Rim", disc.transform(), "ring", {0.5f, 0.5f}, {0, 0}, {290, 290}, swatch::Faded(swatch::kWhite, 0.6f));
  for (engine::Image* image : {&disc, &handle}) image->rectTransform().SetPivot({0.5f, 0.5f});
  // The stick reads presses on its area itself; its pictures must not catch them.
  for (engine::Image* image : {&disc, &handle, &rim}) image->SetRaycastTarget(false);
  auto& joystick = area.gameObject().AddComponent<engine::Joystick>();
  if (auto* events = ui.scene().engine().GetSystem<engine::UiEventSystem>()) {
    joystick.SetIsOverUi([events](glm::vec2 point) { return events->IsPointOverUi(point); });
  }
  area.gameObject().AddComponent<engine::JoystickView>(joystick, canvas, disc, handle);
  return joystick;
}

// Invisible but hit: a designer taps the corner to open the cheat panel.
engine::Button& CheatCorner(const engine::UiBuilder& ui, engine::Transform& hud) {
  // Zero alpha hides the picture, and its raycast target is deliberately not turned off as on the
  // HUD's decorations, because the button needs the hit.
  engine::Image& image = ui.Icon("CheatCorner", hud, "", {1, 0}, {0, 0}, {120, 120}, {1, 1, 1, 0});
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

}  // namespace

// The returned struct holds plain pointers into the scene and owns nothing; they are good only
// while the HUD's objects exist.
Hud BuildHud(const engine::UiBuilder& ui, engine::Transform& screen, engine::Canvas& canvas) {
  engine::RectTransform& root = Stretch(ui.Place("GameScreen", screen, {0.5f, 0.5f}, {0, 0}, {0, 0}));
  root.gameObject().AddComponent<UIGameScreen>();
  engine::Transform& hud = root.transform();
  Hud built;
  built.joystick = &Joystick(ui, hud, canvas);
  built.moneyBar = &MoneyBar(ui, hud);
  built.levelBar = &MissionCaption(ui, hud);
  built.levelProgress = &ProgressBar(ui, hud);
  built.settingsButton = &IconButton(ui, "SettingsButton", hud, "gear", kTopRight, {-36, -40}, 116);
  built.cheatCorner = &CheatCorner(ui, hud);
  return built;
}

}  // namespace content::ui
