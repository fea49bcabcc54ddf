// The autoplay bot following the tutorial: while a quest leads to a station, the bot walks onto
// that station's pad and stands there, and when the tutorial's hint hand points at a button it
// taps that button, as a person following the arrows would.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/characters/player_controller.h"
#include "game/data/game_data.h"
#include "game/tutorial/arrow_pointer.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/ui_tutorial_hint.h"
#include "game/ui/game_ui.h"
#include "game/ui/ui_horizontal_upgrade_panel.h"
#include "game/ui/ui_upgrades_screen.h"
#include "game/world/interaction_trigger.h"

namespace {

constexpr float kArriveAtPad = 0.35f;
constexpr float kTapEvery = 0.6f;
constexpr float kEarnFirst = 30.0f;  // seconds of play before the bot tries a hinted button again

// The station trigger the quest's marker stands over; none while no quest leads to a station.
engine::Transform* QuestPad() {
  const TutorialController* tutorial = TutorialController::Instance();
  const ArrowPointer* marker = tutorial && tutorial->ActiveQuest() ? tutorial->ObjectArrow() : nullptr;
  engine::Transform* target = marker ? marker->target() : nullptr;
  if (!target || !target->gameObject().GetComponent<InteractionTrigger>()) return nullptr;
  return target;
}

// The button under the hint's hand: the speed upgrade's buy button while the hint shows.
const engine::Button* HintedButton() {
  const GameUI* ui = GameUI::Instance();
  const UITutorialHint* hint = ui ? ui->TutorialHint : nullptr;
  if (!hint || !hint->hintHand || !hint->hintHand->gameObject().activeInHierarchy()) return nullptr;
  const UISystem::UIHorizontalUpgradePanel* panel = ui->UpgradesScreen ? ui->UpgradesScreen->SpeedPanel() : nullptr;
  return panel ? panel->Button() : nullptr;
}

}  // namespace

bool AutoplayBot::FollowQuest(PlayerController& player) {
  engine::Transform* pad = QuestPad();
  const TutorialController::Quest* quest = pad ? TutorialController::Instance()->ActiveQuest() : nullptr;
  if (!quest) {
    if (followedQuest) {
      followedQuest = nullptr;
      goal = Goal::None;
    }
    return false;
  }
  if (quest != followedQuest) {
    followedQuest = quest;
    goal = Goal::None;
    walker.Reset(Now());
    hintTapMoney = -1;
    questRestUntil = 0;
    questResting = false;
    engine::Log::Info("Autoplay : FollowQuest : the quest's arrows lead to {} (at {:.1f} s)", pad->gameObject().name(),
                      Now() - missionStart);
  }
  // Playing on its own while it earns what the hinted button costs.
  if (Now() < questRestUntil) return false;
  if (questResting) {
    questResting = false;
    goal = Goal::None;
    walker.Reset(Now());
    engine::Log::Info("Autoplay : FollowQuest : back to the quest's station (at {:.1f} s)", Now() - missionStart);
  }
  if (WalkTo(player, pad->position(), kArriveAtPad) != BotWalker::Step::Arrived) return true;
  TapHintedButton();
  return true;
}

// A press this frame and the release in the next: the interface sees a click on the button.
void AutoplayBot::TapHintedButton() {
  engine::InputSystem* input = scene().engine().GetSystem<engine::InputSystem>();
  if (!input) return;
  if (tapHeld) {
    input->state().ReleaseMouse(tapPoint);
    tapHeld = false;
    return;
  }
  const engine::Button* button = HintedButton();
  if (!button || Now() < nextTapTime) return;
  const GameData* data = GameData::Instance();
  const int money = data ? data->Money() : 0;
  if (hintTapMoney >= 0 && money >= hintTapMoney) {
    // The last tap bought nothing (the price is more than the player has): go and earn it.
    hintTapMoney = -1;
    questRestUntil = Now() + kEarnFirst;
    questResting = true;
    goal = Goal::None;
    engine::Log::Info(
        "Autoplay : FollowQuest : the hinted button bought nothing with {} money, earning more first (at {:.1f} s)",
        money, Now() - missionStart);
    return;
  }
  hintTapMoney = money;
  const engine::RectTransform& rect = engine::RequireRectTransform(button->gameObject());
  tapPoint = glm::vec2(rect.transform().TransformPoint(glm::vec3(rect.rect().center(), 0)));
  input->state().PressMouse(tapPoint);
  tapHeld = true;
  nextTapTime = Now() + kTapEvery;
  engine::Log::Info("Autoplay : FollowQuest : tapping the button the hint points at (at {:.1f} s)",
                    Now() - missionStart);
}
