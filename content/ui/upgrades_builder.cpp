#include "content/ui/upgrades_builder.h"
#include "content/common/swatches.h"

#include "content/ui/ui_style.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/blueprint.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/setup/ui_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "game/ui/ui_horizontal_upgrade_panel.h"
#include "game/ui/ui_segmented_bar.h"
#include "game/ui/ui_upgrades_screen.h"

namespace content::ui {
namespace {

constexpr const char* kPanelBlueprint = "UpgradePanel";
constexpr const char* kSegmentBlueprint = "UpgradeSegment";
// Rows fill the list's width (the sheet is narrower in landscape, see UIUpgradesScreen).
constexpr float kRowHeight = 104;
constexpr glm::vec2 kSegmentSize{34, 22};
constexpr float kSegmentSpacing = 6;
constexpr float kSheetWidth = 1000;
constexpr float kListSpacing = 8;

// Builds its picture directly on the root rather than through a UiBuilder panel, so the segment is
// a single object the bar can colour.
void BuildSegment(engine::GameObject& root) {
  engine::RequireRectTransform(root).SetSizeDelta(kSegmentSize);
  engine::Image& image = root.AddComponent<engine::Image>();
  image.SetSprite(engine::AssetRegistry::Of(root.scene().engine()).GetSprite("rounded_rect"));
  image.SetType(engine::ImageType::Sliced);
  // A segment is only 24 units tall, so the sliced border is scaled down to keep the rounded
  // corners small.
  image.SetBorderScale(0.25f);
  image.SetRaycastTarget(false);
  // The row's layout group reads the size from here, which is why it repeats the size set on the
  // rectangle.
  auto& element = root.AddComponent<engine::LayoutElement>();
  element.SetPreferredWidth(kSegmentSize.x);
  element.SetPreferredHeight(kSegmentSize.y);
}

void BuildPanel(engine::GameObject& root) {
  const engine::UiBuilder ui(root.scene());
  engine::RectTransform& rect = engine::RequireRectTransform(root);
  rect.SetSizeDelta({kSheetWidth - 60, kRowHeight});
  auto& element = root.AddComponent<engine::LayoutElement>();
  element.SetPreferredHeight(kRowHeight);
  engine::Image& back = ui.Panel("Back", root.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0}, kRow);
  Stretch(back.rectTransform());
  back.SetRaycastTarget(false);
  back.gameObject().AddComponent<engine::Shadow>().effectColor = swatch::kMist;
  engine::Image& badge = ui.Panel("Badge", back.transform(), {0, 0.5f}, {10, 0}, {88, 88}, swatch::kIce);
  badge.SetRaycastTarget(false);
  engine::Image& icon = ui.Icon("Icon", badge.transform(), "", {0.5f, 0.5f}, {0, 0}, {78, 78});
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  // Texts sit left, from beside the badge to before the buy button, at any row width.
  engine::Text& level =
      ui.Label("Level", back.transform(), "lvl 1", 40, {116, 30}, {400, 42}, kInk, engine::Alignment::MiddleLeft);
  level.rectTransform().SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {116, 30}, {400, 42});
  level.SetBestFit(true, 28, 40);

  const float segmentsWidth = 10 * kSegmentSize.x + 9 * kSegmentSpacing;
  engine::RectTransform& segments = ui.Place("Segments", back.transform(), {0, 0.5f}, {116, 2}, {segmentsWidth, 26});
  auto& row = segments.gameObject().AddComponent<engine::LayoutGroup>();
  row.SetDirection(engine::LayoutDirection::Horizontal);
  row.SetSpacing(kSegmentSpacing);
  row.SetChildAlignment(engine::Alignment::MiddleLeft);
  engine::GameObject& first =
      root.scene().Instantiate(*root.scene().engine().blueprints().Find(kSegmentBlueprint), &segments.transform());
  auto& bar = segments.gameObject().AddComponent<UISystem::UISegmentedBar>();
  bar.mainPanel = &segments;
  bar.segmentPanel = &segments;
  bar.segment = &first;
  bar.segmentPrefab = root.scene().engine().blueprints().Find(kSegmentBlueprint);
  bar.fullColor = kAccent;
  bar.emptyColor = swatch::kMist;

  engine::Text& description = ui.Label("Description", back.transform(), "", 34, {116, -30}, {400, 38}, swatch::kSlate,
                                       engine::Alignment::MiddleLeft);
  description.rectTransform().SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {116, -30}, {400, 38});
  description.SetBestFit(true, 28, 34);

  engine::Button& button = RoundButton(ui, "Buy", back.transform(), {1, 0.5f}, {-14, 4}, {210, 84}, kBuy, kBuyLip);
  engine::Image& coin = ui.Icon("Coin", button.transform(), "money", {0, 0.5f}, {10, 0}, {58, 58});
  coin.SetRaycastTarget(false);
  engine::Text& price = Caption(ui, "Price", button.transform(), "FREE", 46, {28, 0}, {130, 72});

  auto& panel = root.AddComponent<UISystem::UIHorizontalUpgradePanel>();
  panel.rectTransform = &rect;
  panel.backRectTransform = &back.rectTransform();
  panel.iconImage = &icon;
  panel.levelText = &level;
  panel.segmentedBar = &bar;
  panel.descriptionText = &description;
  panel.button = &button;
  panel.buttonImage = button.gameObject().GetComponent<engine::Image>();
  panel.buttonIconImage = &coin;
  panel.buttonText = &price;
  panel.buttonColor = kBuy;
  panel.shortColor = swatch::kSteel;
  panel.lipColor = kBuyLip;
  panel.shortLipColor = swatch::kSlate;
}

}  // namespace

// The segment goes first because building a row depends on it.
void RegisterUpgradeBlueprints(engine::BlueprintLibrary& library) {
  library.Register(kSegmentBlueprint, BuildSegment);
  library.Register(kPanelBlueprint, BuildPanel);
}

UISystem::UIUpgradesScreen& BuildUpgradesScreen(const engine::UiBuilder& ui, engine::Transform& screen) {
  engine::RectTransform& root = Stretch(ui.Place("UpgradesScreen", screen, {0.5f, 0.5f}, {0, 0}, {0, 0}));
  root.gameObject().SetActive(false);
  // Placed and sized to its rows by the screen when it opens.
  engine::Image& sheet = ui.Panel("Sheet", root.transform(), {0.5f, 1}, {0, -300}, {kSheetWidth, 800}, kSheet);
  auto& shadow = sheet.gameObject().AddComponent<engine::Shadow>();
  shadow.effectColor = engine::ColorFromHex(0x000000, 0.25f);
  shadow.effectDistance = {0, -12};
  engine::Image& header = ui.Panel("Header", sheet.transform(), {0.5f, 1}, {0, 40}, {460, 130}, kBuy);
  header.gameObject().AddComponent<engine::Shadow>().effectColor = kBuyLip;
  header.SetRaycastTarget(false);
  Caption(ui, "Title", header.transform(), "UPGRADES", 66, {0, 4}, {420, 110});
  engine::Button& close = IconButton(ui, "CloseButton", sheet.transform(), "close", {1, 1}, {24, 24}, 112);

  engine::Image& viewportArea = ui.Panel("Viewport", sheet.transform(), {0.5f, 0}, {0, 0}, {0, 0}, {1, 1, 1, 0});
  engine::RectTransform& viewport = viewportArea.rectTransform();
  // Between the header and the sheet's lower edge; see-through, but it catches a swipe anywhere
  // on the list (the rows' own pictures let presses through to it).
  viewport.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  viewport.SetOffsetMin({20, UISystem::UIUpgradesScreen::kSheetBottomMargin});
  viewport.SetOffsetMax(
      {-20, UISystem::UIUpgradesScreen::kSheetBottomMargin - UISystem::UIUpgradesScreen::kSheetChrome});
  // Stretched across the viewport and hanging from its top, so resetting its lower-left offset
  // scrolls the list back to its first row.
  engine::RectTransform& content = ui.Place("Content", viewport.transform(), {0.5f, 1}, {0, 0}, {0, 0});
  content.SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto& list = content.gameObject().AddComponent<engine::LayoutGroup>();
  list.SetSpacing(kListSpacing);
  list.SetPadding({10, 10, 6, 10});
  list.SetChildAlignment(engine::Alignment::UpperCenter);
  list.SetChildForceExpandWidth(true);
  auto& fitter = content.gameObject().AddComponent<engine::ContentSizeFitter>();
  fitter.SetVerticalFit(engine::FitMode::PreferredSize);
  auto& scroll = viewport.gameObject().AddComponent<engine::ScrollView>();
  scroll.SetViewport(&viewport);
  scroll.SetContent(&content);

  auto& view = root.gameObject().AddComponent<UISystem::UIUpgradesScreen>();
  view.content = &content;
  view.upgradePanelPrefab = ui.scene().engine().blueprints().Find(kPanelBlueprint);
  view.scrollRect = &scroll;
  view.closeButton = &close;
  view.sheet = &sheet.rectTransform();
  root.gameObject().SetActive(true);
  root.gameObject().SetActive(false);
  return view;
}

}  // namespace content::ui
