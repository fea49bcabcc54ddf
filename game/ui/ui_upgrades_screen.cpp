#include "game/ui/ui_upgrades_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/assets/asset_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/player_controller.h"
#include "game/data/game_data.h"
#include "game/data/zolvane.h"
#include "game/effects/haptic_manager.h"
#include "game/ui/ui_horizontal_upgrade_panel.h"
#include "game/world/mission_context.h"

namespace UISystem {
namespace {

constexpr float kCameraSmoothing = 0.5f;
constexpr int kMaxSegments = 10;  // what a row has room for
// Sheet placement in canvas units.
constexpr float kPortraitTop = -300;           // under the HUD's top row and progress bar
constexpr float kPortraitBottomShare = 0.58f;  // the sheet ends above this share of the height: the pad shows below
constexpr float kPortraitWidth = 1000;
constexpr float kLandscapeTop = -260;   // under the settings button and the header clear of the progress bar
constexpr float kLandscapeWidth = 840;  // the right part; the player stands in the middle
constexpr float kSideMargin = 24;

const std::vector<GameConfigSO::UpgradeData> kNoTable;
constexpr StatType kStats[] = {StatType::Speed, StatType::ExplosionCapacity, StatType::CollectorCapacity,
                               StatType::ExplosionPower, StatType::CollectorPower};

const GameConfigSO* Config() {
  const MissionContext* mission = MissionContext::Current();
  return mission ? mission->gameConfig() : nullptr;
}

// A row with a value that is not a number or a negative price cannot be bought: the stat shows as
// maxed from that row on.
bool Buyable(const GameConfigSO::UpgradeData& row) { return std::isfinite(row.value) && row.price >= 0; }

// The table row of the next level, or none at the maximum.
const GameConfigSO::UpgradeData* NextRow(const std::vector<GameConfigSO::UpgradeData>& rows, int level) {
  // The level is also the index of the row to buy next: with 10 rows, level 3 gives rows[3], and
  // level 10 is past the end, which means maxed.
  if (level < 0 || level >= static_cast<int>(rows.size())) return nullptr;
  const GameConfigSO::UpgradeData& row = rows[static_cast<std::size_t>(level)];
  return Buyable(row) ? &row : nullptr;
}

std::string LevelText(int level) { return fmt::format("lvl {0}", level); }

// The stat's name in the analytics reports: its enum name in lower case.
std::string StatName(StatType statType) {
  std::string name(ToString(statType));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

}  // namespace

UIHorizontalUpgradePanel* UIUpgradesScreen::CreatePanel(int segments, std::string_view icon,
                                                        void (UIUpgradesScreen::*buy)()) {
  if (!upgradePanelPrefab || !content) return nullptr;
  engine::GameObject& object = scene().Instantiate(*upgradePanelPrefab, &content->transform());
  auto* panel = object.GetComponent<UIHorizontalUpgradePanel>();
  if (!panel) return nullptr;
  panel->Initialize(segments);
  if (!icon.empty()) panel->UpdateIcon(&engine::AssetRegistry::Of(scene().engine()).GetSprite(icon));
  panel->OnUpgrade = [this, buy] { (this->*buy)(); };
  return panel;
}

void UIUpgradesScreen::Initialize() {
  if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
  const MissionContext* mission = MissionContext::Current();
  const SpritesDataSO none;
  const SpritesDataSO& sprites = mission && mission->spritesData() ? *mission->spritesData() : none;
  // One segment per row of a stat's table, so the last purchase fills the bar; the two powers show
  // the levels of one grade.
  const GameConfigSO* config = Config();
  auto rows = [config](std::vector<GameConfigSO::UpgradeData> GameConfigSO::*table) {
    return config ? std::clamp(static_cast<int>((config->*table).size()), 1, kMaxSegments) : kMaxSegments;
  };
  speedUpgradePanel =
      CreatePanel(rows(&GameConfigSO::UpgradeSpeedData), sprites.UpgradeSpeed, &UIUpgradesScreen::UpgradeSpeed);
  explosivesCapacityUpgradePanel =
      CreatePanel(rows(&GameConfigSO::UpgradeExplosivesCapacityData), sprites.UpgradeExplosiveCapacity,
                  &UIUpgradesScreen::UpgradeExplosivesCapacity);
  explosivesPowerUpgradePanel =
      CreatePanel(gradeLevel, sprites.UpgradeExplosivePower, &UIUpgradesScreen::UpgradeExplosionPower);
  collectorCapacityUpgradePanel =
      CreatePanel(rows(&GameConfigSO::UpgradeCollectorCapacityData), sprites.UpgradeCleanerCapacity,
                  &UIUpgradesScreen::UpgradeCollectorCapacity);
  collectorPowerUpgradePanel =
      CreatePanel(gradeLevel, sprites.UpgradeCleanerPower, &UIUpgradesScreen::UpgradeCollectorPower);
  UpdatePanels(StatType::None);
}

void UIUpgradesScreen::Open() {
  if (content) content->SetOffsetMin({0, 0});
  UIScreen::Open();
  if (content) content->SetOffsetMin({0, 0});
  MoveCamera(true);
  UpdatePanels(StatType::None);
  FitSheet();
}

void UIUpgradesScreen::FitSheet() {
  auto* list = content ? content->gameObject().GetComponent<engine::LayoutGroup>() : nullptr;
  if (!sheet || !list) return;
  const glm::vec2 canvas = CanvasSize();
  const float wanted = list->preferredSize().y + kSheetChrome;
  const glm::vec2 size = sheet->sizeDelta();
  if (canvas.x < canvas.y) {
    const float room = canvas.y * kPortraitBottomShare + kPortraitTop;
    sheet->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, kPortraitTop},
                     {std::min(kPortraitWidth, canvas.x - 2 * kSideMargin), std::min(wanted, room)});
  } else {
    const float room = canvas.y + kLandscapeTop - kSideMargin;
    sheet->SetLayout({1, 1}, {1, 1}, {1, 1}, {-kSideMargin, kLandscapeTop}, {kLandscapeWidth, std::min(wanted, room)});
  }
  // The rows take the list's width, which the sheet's new width changes.
  if (sheet->sizeDelta().x != size.x) content->MarkLayoutDirty();
}

// The canvas's size for the window as it is now: its layout may still be that of the last frame.
glm::vec2 UIUpgradesScreen::CanvasSize() const {
  const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  if (!canvas) return engine::RequireRectTransform(gameObject()).rect().size;
  const glm::vec2 window(engine::Screen::size());
  return window / engine::Canvas::ScaleFactorFor(window, canvas->referenceResolution(), canvas->matchWidthOrHeight());
}

void UIUpgradesScreen::LateUpdate() {
  // The window may turn or the money change (a quest's reward) while the sheet is open.
  FitSheet();
  const GameData* data = GameData::Instance();
  if (data && data->Money() != shownMoney) ShowAffordable();
}

// Greys the price of every row the money does not cover; such a button still answers a tap, with a shake.
void UIUpgradesScreen::ShowAffordable() {
  const GameData* data = GameData::Instance();
  shownMoney = data ? data->Money() : 0;
  for (StatType stat : kStats) {
    const StatView view = ViewOf(stat);
    if (view.panel && NextRow(*view.table, std::max(view.level, 0)))
      view.panel->SetAffordable(shownMoney >= *view.price);
  }
}

void UIUpgradesScreen::Close() {
  MoveCamera(false);
  UIScreen::Close();
}

void UIUpgradesScreen::MoveCamera(bool focus) {
  const MissionContext* mission = MissionContext::Current();
  CameraThirdPerson* camera = mission ? mission->camera() : nullptr;
  if (!camera) return;
  camera->OverrideCameraOffset(focus ? camera->focusOffset : camera->offset, kCameraSmoothing, focus);
}

void UIUpgradesScreen::EnableScrolling(bool enable) {
  if (scrollRect) scrollRect->SetEnabled(enable);
}

UIUpgradesScreen::StatView UIUpgradesScreen::ViewOf(StatType statType) {
  const GameData* data = GameData::Instance();
  const GameConfigSO* config = Config();
  auto table = [config](std::vector<GameConfigSO::UpgradeData> GameConfigSO::*member) {
    return config ? &(config->*member) : &kNoTable;
  };
  auto level = [data](int (GameData::*get)() const) { return data ? (data->*get)() : 0; };
  switch (statType) {
    case StatType::Speed: {
      const int l = level(&GameData::MoveSpeedLevel);
      return {speedUpgradePanel, table(&GameConfigSO::UpgradeSpeedData), l, l, l, "speed +{0}", &speedPrice};
    }
    case StatType::ExplosionCapacity: {
      const int l = level(&GameData::ExplosiveCapacityLevel);
      return {explosivesCapacityUpgradePanel,
              table(&GameConfigSO::UpgradeExplosivesCapacityData),
              l,
              l,
              l,
              "max explosives +{0}",
              &explosiveCapacityPrice};
    }
    case StatType::CollectorCapacity: {
      const int l = level(&GameData::CollectorCapacityLevel);
      return {collectorCapacityUpgradePanel,
              table(&GameConfigSO::UpgradeCollectorCapacityData),
              l,
              l,
              l,
              "max garbage +{0}",
              &collectorCapacityPrice};
    }
    case StatType::ExplosionPower: {
      const int inGrade = level(&GameData::ExplosiveLevel);
      return {explosivesPowerUpgradePanel,
              table(&GameConfigSO::UpgradeExplosivesPowerData),
              inGrade + level(&GameData::ExplosiveGrade) * gradeLevel,
              inGrade,
              gradeLevel,
              "explosion power +{0}",
              &explosivePowerPrice};
    }
    case StatType::CollectorPower: {
      const int inGrade = level(&GameData::CollectorLevel);
      return {collectorPowerUpgradePanel,
              table(&GameConfigSO::UpgradeCollectorPowerData),
              inGrade + level(&GameData::CollectorGrade) * gradeLevel,
              inGrade,
              gradeLevel,
              "clean power +{0}",
              &collectorPowerPrice};
    }
    case StatType::None: break;
  }
  return {nullptr, &kNoTable, 0, 0, 0, "", nullptr};
}

void UIUpgradesScreen::UpdatePanel(const StatView& view) {
  UIHorizontalUpgradePanel* panel = view.panel;
  if (!panel) return;
  const std::vector<GameConfigSO::UpgradeData>& rows = *view.table;
  // A negative saved level counts as 0, the same clamp that Buy uses, so the row shown is the row
  // sold.
  const int level = view.level < 0 ? 0 : view.level;
  if (const GameConfigSO::UpgradeData* row = NextRow(rows, level)) {
    *view.price = row->price;
    // The saved level starts at 0, which the player sees as "lvl 1".
    panel->UpdateLevelText(LevelText(level + 1));
    panel->UpdateLevelSegment(view.barValue);
    panel->EnableDescription(true);
    // The format text is known only at run time, so fmt needs the runtime wrapper; its single {0}
    // takes the row's value.
    panel->UpdateDescription(fmt::format(fmt::runtime(view.description), row->value));
    panel->UpdatePrice(row->price);
    return;
  }
  panel->UpdateLevelText("lvl max");
  panel->UpdateLevelSegment(view.maxBar);
  // The effect of the last step bought; a table with no usable row has none to show.
  const GameConfigSO::UpgradeData* last = nullptr;
  // Searches backwards from the last step bought. The minimum keeps a saved level beyond the table
  // in range: 10 rows and level 12 start at row 9. The test comes before the decrement, so the
  // unsigned index is never used after wrapping, and level 0 skips the loop.
  for (std::size_t i = std::min(rows.size(), static_cast<std::size_t>(level)); i-- > 0;) {
    if (Buyable(rows[i])) {
      last = &rows[i];
      break;
    }
  }
  panel->EnableDescription(last != nullptr);
  if (last) panel->UpdateDescription(fmt::format(fmt::runtime(view.description), last->value));
  panel->UpdateButtonValue("max", false);
}

void UIUpgradesScreen::UpdatePanels(StatType statType) {
  for (StatType stat : kStats) UpdatePanel(ViewOf(stat));
  ShowAffordable();
  if (const MissionContext* mission = MissionContext::Current(); mission && mission->player()) {
    mission->player()->UpgradeStat(statType);
  }
  if (statType != StatType::None) ReportUpgrade(statType);
}

void UIUpgradesScreen::ReportUpgrade(StatType statType) {
  const GameData* data = GameData::Instance();
  if (!data) return;
  int level = 0;
  switch (statType) {
    case StatType::Speed: level = data->MoveSpeedLevel(); break;
    case StatType::ExplosionCapacity: level = data->ExplosiveCapacityLevel(); break;
    case StatType::CollectorCapacity: level = data->CollectorCapacityLevel(); break;
    // Reported as one running level: grade 1 with level 2 becomes 2 + 1 * 5 = 7.
    case StatType::ExplosionPower: level = data->ExplosiveLevel() + data->ExplosiveGrade() * gradeLevel; break;
    case StatType::CollectorPower: level = data->CollectorLevel() + data->CollectorGrade() * gradeLevel; break;
    case StatType::None: return;
  }
  Zolvane::PlayerUpgrade(StatName(statType), level);
}

// Needs an existing GameData, which Buy has checked before calling.
void UIUpgradesScreen::RaiseLevel(StatType statType) {
  GameData* data = GameData::Instance();
  switch (statType) {
    case StatType::Speed: data->SetMoveSpeedLevel(data->MoveSpeedLevel() + 1); break;
    case StatType::ExplosionCapacity: data->SetExplosiveCapacityLevel(data->ExplosiveCapacityLevel() + 1); break;
    case StatType::CollectorCapacity: data->SetCollectorCapacityLevel(data->CollectorCapacityLevel() + 1); break;
    case StatType::ExplosionPower:
      data->SetExplosiveLevel(data->ExplosiveLevel() + 1);
      // The fifth step rolls over into the next grade: level 4 of grade 0 becomes level 0 of grade
      // 1. The table index moves from 4 to 5, so no row is skipped or sold twice.
      if (data->ExplosiveLevel() >= gradeLevel) {
        data->SetExplosiveGrade(data->ExplosiveGrade() + 1);
        data->SetExplosiveLevel(0);
      }
      break;
    case StatType::CollectorPower:
      data->SetCollectorLevel(data->CollectorLevel() + 1);
      if (data->CollectorLevel() >= gradeLevel) {
        data->SetCollectorGrade(data->CollectorGrade() + 1);
        data->SetCollectorLevel(0);
      }
      break;
    case StatType::None: break;
  }
}

// Buys at the price the panel shows. A maxed stat buys nothing even when called without its
// (then disabled) button, for instance by the tutorial.
void UIUpgradesScreen::Buy(StatType statType) {
  const StatView view = ViewOf(statType);
  GameData* data = GameData::Instance();
  if (data && view.panel && NextRow(*view.table, std::max(view.level, 0)) && data->Money() >= *view.price) {
    const int price = *view.price;
    view.panel->Success();
    RaiseLevel(statType);
    data->ModifyMoney(-price);
    UpdatePanels(statType);
  } else if (view.panel && NextRow(*view.table, std::max(view.level, 0))) {
    view.panel->Failed();
  }
  HapticManager::HapticMedium();
}

void UIUpgradesScreen::UpgradeSpeed() { Buy(StatType::Speed); }
void UIUpgradesScreen::UpgradeExplosivesCapacity() { Buy(StatType::ExplosionCapacity); }
void UIUpgradesScreen::UpgradeCollectorCapacity() { Buy(StatType::CollectorCapacity); }
void UIUpgradesScreen::UpgradeExplosionPower() { Buy(StatType::ExplosionPower); }
void UIUpgradesScreen::UpgradeCollectorPower() { Buy(StatType::CollectorPower); }

}  // namespace UISystem
