#include "content/ui/game_ui_builder.h"

#include "content/story/guide_ui_builder.h"
#include "content/ui/cheat_panel_builder.h"
#include "content/ui/hud_builder.h"
#include "content/ui/screens_builder.h"
#include "content/ui/ui_style.h"
#include "content/ui/upgrades_builder.h"
#include "engine/core/blueprint.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/setup/ui_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/canvas_orientation_match.h"
#include "game/ui/game_ui.h"
#include "game/ui/ui_cheat_panel.h"
#include "game/ui/ui_popup_screen.h"
#include "game/ui/ui_settings_screen.h"
#include "game/ui/ui_text_image_popup.h"
#include "game/ui/ui_win_screen.h"

namespace content::ui {
namespace {

// The same key is used to register the template and to find it again, so both sides go through
// this constant.
constexpr const char* kPopupBlueprint = "TextImagePopup";

// Runs as a blueprint's build function and receives only the root object, so it makes its own
// UiBuilder from the root's scene.
void BuildTextImagePopup(engine::GameObject& root) {
  const engine::UiBuilder ui(root.scene());
  engine::RequireRectTransform(root).SetSizeDelta({96, 96});
  engine::Image& icon = ui.Icon("Icon", root.transform(), "", {0.5f, 0.5f}, {0, 0}, {96, 96});
  // A popup is only a picture and must not catch presses meant for the controls beneath it.
  icon.SetRaycastTarget(false);
  icon.SetPreserveAspect(true);
  engine::Text& amount = Caption(ui, "Amount", root.transform(), "", 44, {80, 0}, {120, 60});
  // Caption is called for its look; the alignment is then changed so the number starts at a fixed
  // place beside the icon, whatever its length.
  amount.SetAlignment(engine::Alignment::MiddleLeft);
  auto& popup = root.AddComponent<UITextImagePopup>();
  popup._iconImage = &icon;
  popup._amountText = &amount;
}

// The layer is switched off while the component is added and given its template, and back on
// afterwards. Unlike the full screens it stays active, since popups can appear at any time during
// play.
UIPopupScreen& BuildPopupLayer(const engine::UiBuilder& ui, engine::Transform& screen) {
  engine::RectTransform& layer = Stretch(ui.Place("PopupScreen", screen, {0.5f, 0.5f}, {0, 0}, {0, 0}));
  layer.gameObject().SetActive(false);
  auto& popups = layer.gameObject().AddComponent<UIPopupScreen>();
  // Finds the template registered by RegisterGameUiBlueprints, which must already have run on this
  // engine's library.
  popups.textImagePopupPrefab = ui.scene().engine().blueprints().Find(kPopupBlueprint);
  layer.gameObject().SetActive(true);
  return popups;
}

// Starts as fully transparent black and inactive. Stretch replaces the zero size passed to Icon,
// so the picture covers the whole screen.
engine::Image& FadeImage(const engine::UiBuilder& ui, engine::Transform& screen) {
  engine::Image& fade = ui.Icon("TransitionFade", screen, "", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 0, 0});
  Stretch(fade.rectTransform());
  fade.gameObject().SetActive(false);
  return fade;
}

}  // namespace

void RegisterGameUiBlueprints(engine::BlueprintLibrary& library) {
  RegisterUpgradeBlueprints(library);
  library.Register(kPopupBlueprint, BuildTextImagePopup);
}

GameUI& BuildGameUI(engine::Scene& scene, engine::Transform* parent) {
  const engine::UiBuilder ui(scene);
  engine::GameObject& root = scene.CreateObject("GameUI", parent);

  engine::GameObject& screenObject = scene.CreateObject("ScreenCanvas", &root.transform());
  auto& screenCanvas = screenObject.AddComponent<engine::Canvas>();
  screenCanvas.SetSortingOrder(10);
  screenObject.AddComponent<CanvasOrientationMatch>();
  engine::Transform& screen = screenObject.transform();

  engine::GameObject& worldObject = scene.CreateObject("WorldCanvas", &root.transform());
  auto& worldCanvas = worldObject.AddComponent<engine::Canvas>();
  worldCanvas.SetRenderMode(engine::CanvasRenderMode::WorldSpace);

  const Hud hud = BuildHud(ui, screen, screenCanvas);
  UITrackerScreen& trackers = BuildTrackerScreen(ui, screen);
  engine::RectTransform& rewards = Stretch(ui.Place("RewardLayer", screen, {0.5f, 0.5f}, {0, 0}, {0, 0}));
  UIQuestPanel& quests = BuildQuestPanel(ui, screen, rewards.transform());
  UIPopupScreen& popups = BuildPopupLayer(ui, screen);
  UISystem::UIUpgradesScreen& upgrades = BuildUpgradesScreen(ui, screen);
  // A quest finished at the upgrades station pays its reward in sight, above the sheet.
  rewards.transform().SetAsLastSibling();
  UITutorialHint& hint = BuildTutorialHint(ui, screen);
  UIWinScreen& win = BuildWinScreen(ui, screen);
  BuildStartScreen(ui, screen);
  BuildLoseScreen(ui, screen);
  UISettingsScreen& settings = BuildSettingsScreen(ui, screen);
  hud.settingsButton->onClick.AddListener([&settings] { settings.Open(); });
  UICheatPanel& cheats = BuildCheatPanel(ui, screen);
  hud.cheatCorner->onClick.AddListener([&cheats] { cheats.Open(); });
  engine::Image& fade = FadeImage(ui, screen);

  auto& gameUi = root.AddComponent<GameUI>();
  gameUi.SetCanvases(&screenCanvas, &worldCanvas);
  gameUi.Joystick = hud.joystick;
  gameUi.WinScreen = &win;
  gameUi.PopupScreen = &popups;
  gameUi.UpgradesScreen = &upgrades;
  gameUi.MoneyBar = hud.moneyBar;
  gameUi.LevelProgress = hud.levelProgress;
  gameUi.LevelBar = hud.levelBar;
  gameUi.TransitionFadeImage = &fade;
  gameUi.TrackerScreen = &trackers;
  gameUi.QuestPanel = &quests;
  gameUi.TutorialHint = &hint;
  return gameUi;
}

}  // namespace content::ui
