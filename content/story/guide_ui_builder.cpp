#include "content/story/guide_ui_builder.h"

#include "content/story/arrow_pointer_builder.h"
#include "content/story/guide_sprites.h"
#include "content/ui/ui_style.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/blueprint.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/setup/ui_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "game/tutorial/mask_cutout.h"
#include "game/tutorial/ui_quest.h"
#include "game/tutorial/ui_quest_panel.h"
#include "game/tutorial/ui_quest_reward.h"
#include "game/tutorial/ui_tracker_pointer.h"
#include "game/tutorial/ui_tracker_screen.h"
#include "game/tutorial/ui_tutorial_hint.h"

namespace content {
namespace {

using ui::Caption;
using ui::kAccent;
using ui::kAccentLip;
using ui::kBuy;
using ui::kInk;
using ui::kPanel;
using ui::kWhite;

constexpr const char* kTrackerName = "TrackerPointer";
constexpr const char* kBaseTrackerName = "TrackerPointerBase";
constexpr const char* kTutorialTrackerName = "TrackerPointerTutorial";
constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kMiddle{0.5f, 0.5f};
constexpr glm::vec2 kQuestSize{820, 150};

// The bar's rectangle sits with its middle on the anchored position, anchored to the HUD's top.
engine::RectTransform& TopAnchored(engine::RectTransform& rect) {
  // Position and size are passed back as they were. With y = -400 the 150-high quest bar then
  // covers 325 to 475 below the top, and scaling works from its middle.
  rect.SetLayout(kTop, kTop, kMiddle, rect.anchoredPosition(), rect.sizeDelta());
  return rect;
}

UIQuest& QuestBar(const engine::UiBuilder& ui, engine::Transform& hud) {
  engine::Image& back = ui.Panel("QuestBar", hud, kTop, {0, -400}, kQuestSize, kPanel);
  TopAnchored(back.rectTransform());
  // Raycasts are off on the bar's images so that touches reach what lies beneath.
  back.SetRaycastTarget(false);
  engine::Image& badge = ui.Icon("IconBack", back.transform(), "white_circle", {0, 0.5f}, {-30, 0}, {170, 170});
  badge.SetRaycastTarget(false);
  badge.gameObject().AddComponent<engine::Shadow>().effectDistance = {0, -8};
  engine::Image& icon = ui.Icon("Icon", badge.transform(), "", kMiddle, {0, 0}, {124, 124});
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  engine::Text& description = Caption(ui, "Description", back.transform(), "", 54, {70, 30}, {600, 70});
  engine::Image& track =
      ui.Panel("Track", back.transform(), kMiddle, {70, -34}, {600, 46}, engine::ColorFromHex(0x000000, 0.45f));
  track.SetBorderScale(0.6f);
  track.SetRaycastTarget(false);
  // 588 by 34 inside 600 by 46 leaves 6 units of track showing on every side.
  engine::Image& fill = ui.Panel("Fill", track.transform(), kMiddle, {0, 0}, {588, 34}, kBuy);
  fill.SetBorderScale(0.45f);
  // A filled image is cut off at its fill amount, so progress from 0 to 1 needs no change to the
  // rectangle.
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  fill.SetRaycastTarget(false);
  engine::Text& progress = Caption(ui, "Progress", track.transform(), "0/1", 36, {0, 0}, {580, 44});

  back.gameObject().SetActive(false);
  auto& quest = back.gameObject().AddComponent<UIQuest>();
  quest.rectTransform = &back.rectTransform();
  quest.fillImage = &fill;
  quest.fillBackgroundImage = &track;
  // Read back from the track, so the colour is defined in one place.
  quest.baseColor = track.color();
  quest.textBar = &progress;
  quest.textDescription = &description;
  quest.icon = &icon;
  return quest;
}

UIQuestReward& RewardBadge(const engine::UiBuilder& ui, engine::Transform& hud) {
  engine::Button& face = ui::RoundButton(ui, "QuestReward", hud, kTop, {0, -400}, {460, 170}, kAccent, kAccentLip);
  // Relies on RoundButton putting an Image on the button's own object.
  auto& badgeImage = *face.gameObject().GetComponent<engine::Image>();
  TopAnchored(badgeImage.rectTransform());
  engine::Transform& badge = face.transform();
  // Clear of the coin, which pokes out of the badge's left end.
  engine::Text& title = Caption(ui, "Description", badge, "Quest complete!", 40, {64, 38}, {316, 56});
  engine::Image& icon = ui.Icon("Icon", badge, "money", {0, 0.5f}, {18, -4}, {120, 120});
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  engine::Text& amount = Caption(ui, "Amount", badge, "0", 76, {60, -26}, {300, 90});
  // Zero scale on top of being inactive: activating the badge shows nothing until its scale is
  // raised.
  badge.SetLocalScale(glm::vec3(0));
  face.gameObject().SetActive(false);
  auto& reward = face.gameObject().AddComponent<UIQuestReward>();
  reward.rectTransform = &badgeImage.rectTransform();
  reward.button = &face;
  reward.rewardIcon = &icon;
  reward.rewardAmount = &amount;
  reward.rewardDescription = &title;
  // Wakes with its button set, so the tap collects.
  face.gameObject().SetActive(true);
  // Hidden again straight after that first wake-up, so the caller gets a badge that is set up but
  // not showing.
  face.gameObject().SetActive(false);
  return reward;
}

void BuildTracker(engine::GameObject& root) {
  const engine::UiBuilder ui(root.scene());
  engine::AssetRegistry& assets = engine::AssetRegistry::Of(root.scene().engine());
  engine::RectTransform& rect = engine::RequireRectTransform(root);
  rect.SetLayout(kMiddle, kMiddle, kMiddle, {0, 0}, {150, 150});
  engine::RectTransform& pointer = ui.Place("Pointer", root.transform(), kMiddle, {0, 0}, {150, 150});
  engine::Image& arrow = ui.Icon("Arrow", pointer.transform(), "", kMiddle, {0, -92}, {64, 64});
  arrow.SetSprite(TrackerArrowSprite(assets));
  arrow.SetColor(kAccent);
  arrow.SetRaycastTarget(false);
  engine::RectTransform& holder = ui.Place("Holder", root.transform(), kMiddle, {0, 0}, {150, 150});
  engine::Image& disc = ui.Icon("Disc", holder.transform(), "white_circle", kMiddle, {0, 0}, {124, 124});
  disc.SetRaycastTarget(false);
  disc.gameObject().AddComponent<engine::Shadow>().effectDistance = {0, -6};
  engine::Image& icon = ui.Icon("Icon", disc.transform(), "", kMiddle, {0, 0}, {92, 92});
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  auto& tracker = root.AddComponent<UITrackerPointer>();
  // Kept this far from the border, the arrow circling the disc stays wholly on the screen, also
  // while its first pulse grows it by half.
  tracker.boundsOffset = glm::length(glm::vec2(32, 92 + 32)) * 1.5f + 8;
  tracker.icon = &icon;
  tracker.pointerRectTransform = &pointer;
  tracker.holderRectTransform = &holder;
}

}  // namespace

UIQuestPanel& BuildQuestPanel(const engine::UiBuilder& ui, engine::Transform& hud, engine::Transform& rewardLayer) {
  engine::RectTransform& root = ui::Stretch(ui.Place("QuestPanel", hud, kMiddle, {0, 0}, {0, 0}));
  UIQuest& quest = QuestBar(ui, root.transform());
  engine::RectTransform& rewards = ui::Stretch(ui.Place("QuestRewards", rewardLayer, kMiddle, {0, 0}, {0, 0}));
  UIQuestReward& reward = RewardBadge(ui, rewards.transform());
  auto& panel = root.gameObject().AddComponent<UIQuestPanel>();
  panel.SetParts(&quest, &reward);
  return panel;
}

UITrackerScreen& BuildTrackerScreen(const engine::UiBuilder& ui, engine::Transform& screen) {
  engine::RectTransform& layer = ui::Stretch(ui.Place("TrackerScreen", screen, kMiddle, {0, 0}, {0, 0}));
  // Off while the component is added, so the three templates are set before it wakes.
  layer.gameObject().SetActive(false);
  auto& trackers = layer.gameObject().AddComponent<UITrackerScreen>();
  const engine::BlueprintLibrary& library = ui.scene().engine().blueprints();
  trackers.trackerPointerPrefab = library.Find(kTrackerName);
  trackers.trackerPointerBasePrefab = library.Find(kBaseTrackerName);
  trackers.trackerPointerTutorialPrefab = library.Find(kTutorialTrackerName);
  layer.gameObject().SetActive(true);
  return trackers;
}

UITutorialHint& BuildTutorialHint(const engine::UiBuilder& ui, engine::Transform& screen) {
  engine::AssetRegistry& assets = engine::AssetRegistry::Of(ui.scene().engine());
  engine::RectTransform& root = ui::Stretch(ui.Place("TutorialHint", screen, kMiddle, {0, 0}, {0, 0}));
  engine::RectTransform& mask = ui.Place("Mask", root.transform(), kMiddle, {0, 0}, UITutorialHint::kDefaultMaskSize);
  mask.SetPivot(kMiddle);
  engine::GameObject& shade = ui.scene().CreateObject("Shade", &mask.transform());
  auto& cutout = shade.AddComponent<MaskCutout>();
  // Centred on the mask, the shade reaches 4000 units each way, which leaves room to cover the
  // screen when the mask moves off centre.
  cutout.rectTransform().SetLayout(kMiddle, kMiddle, kMiddle, {0, 0}, {8000, 8000});
  cutout.SetColor(engine::ColorFromHex(0x0B1020, 0.62f));
  // Mask and hand have switches of their own: activating the hint's root shows neither until it is
  // turned on itself.
  mask.gameObject().SetActive(false);

  engine::Image& hand = ui.Icon("Hand", root.transform(), "", kMiddle, {0, 0}, {166, 208});
  hand.SetSprite(HandSprite(assets));
  // With the pivot on the fingertip, the anchored position is where the finger points, and scaling
  // or turning keeps the tip in place. The 166 by 208 size is about 1.3 times the 128 by 160
  // picture, so its proportions hold.
  hand.rectTransform().SetPivot({kHandTipPivotX, kHandTipPivotY});
  hand.SetRaycastTarget(false);
  hand.gameObject().AddComponent<engine::Shadow>().effectDistance = {6, -8};
  hand.gameObject().SetActive(false);

  auto& hint = root.gameObject().AddComponent<UITutorialHint>();
  hint.hintMask = &mask;
  hint.hintHand = &hand.rectTransform();
  hint.handImage = &hand;
  hint.cutout = &cutout;
  root.gameObject().SetActive(false);
  return hint;
}

void RegisterGuideBlueprints(engine::BlueprintLibrary& library) {
  RegisterArrowPointerBlueprint(library);
  // One builder serves all three names, so the templates start out identical. The names must match
  // those BuildTrackerScreen looks up.
  for (const char* name : {kTrackerName, kBaseTrackerName, kTutorialTrackerName}) library.Register(name, BuildTracker);
}

}  // namespace content
