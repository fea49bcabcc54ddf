// The nine step routines of the tutorial and the phases they share.
#include <fmt/format.h>

#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/routine/wait.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/base_data.h"
#include "game/characters/player_controller.h"
#include "game/characters/stack_controller.h"
#include "game/config/sprites_data_so.h"
#include "game/data/game_data.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/ui_quest.h"
#include "game/tutorial/ui_tutorial_hint.h"
#include "game/ui/game_ui.h"
#include "game/ui/ui_horizontal_upgrade_panel.h"
#include "game/ui/ui_upgrades_screen.h"
#include "game/world/cleaner_object.h"
#include "game/world/destructible_partial.h"
#include "game/world/detonator_object.h"
#include "game/world/explosives_object.h"
#include "game/world/interaction_trigger.h"
#include "game/world/level.h"
#include "game/world/mission_context.h"
#include "game/world/next_level_object.h"
#include "game/world/sell_object.h"
#include "game/world/upgrades_object.h"

namespace {

constexpr int kReward = 10;
// The speed row (940 x 150) with a margin, so the cut-out frames it.
constexpr glm::vec2 kUpgradeMaskSize{990, 190};

PlayerController* Player() {
  const MissionContext* mission = MissionContext::Current();
  return mission ? mission->player() : nullptr;
}

Level* CurrentLevel() {
  const MissionContext* mission = MissionContext::Current();
  return mission && !mission->isBuildingLevel() ? mission->level() : nullptr;
}

// A missing player or stack reads as 0, the same as empty hands.
int HeldExplosives() {
  const PlayerController* player = Player();
  return player && player->Stack() ? player->Stack()->ExplosivesCount : 0;
}

bool HoldsExplosives() { return HeldExplosives() > 0; }
bool HasPlanted() { return Player() && Player()->hasPlantedExplosives(); }
bool HasCleaner() { return Player() && Player()->hasCleaner(); }

int CollectorFill() {
  const GameData* data = GameData::Instance();
  return data ? data->GetTotalValues() : 0;
}

// Reads 0 without a level, so a load in progress cannot pass for a demolished one in
// DestroyBuilding.
float LevelProgress() {
  const Level* level = CurrentLevel();
  return level ? level->GetProgress() : 0;
}

int MoveSpeedLevel() {
  const GameData* data = GameData::Instance();
  return data ? data->MoveSpeedLevel() : 0;
}

// A station's trigger volume (the place the player has to stand), or the station itself.
template <class T>
engine::Transform* StationOf(const Level& level) {
  T* station = level.TryGetInteractionObject<T>();
  if (!station) return nullptr;
  // The trigger comes first because it is where the player has to stand; the station's own
  // transform is only the fallback.
  return station->trigger ? &station->trigger->transform() : &station->transform();
}

engine::Transform* FirstPartialBuilding(const Level& level) {
  return level.partialDestructible.empty() ? nullptr : &level.partialDestructible.front()->transform();
}

const engine::Sprite* Icon(std::string SpritesDataSO::*icon) {
  const MissionContext* mission = MissionContext::Current();
  if (!mission || !mission->spritesData()) return nullptr;
  return &engine::AssetRegistry::Current().GetSprite(mission->spritesData()->*icon);
}

UISystem::UIUpgradesScreen* UpgradesScreen() {
  GameUI* ui = GameUI::Instance();
  return ui ? ui->UpgradesScreen : nullptr;
}

UITutorialHint* Hint() {
  GameUI* ui = GameUI::Instance();
  return ui ? ui->TutorialHint : nullptr;
}

// The mask over the speed panel and the tapping hand on its buy button.
void PointHintAtSpeedPanel(engine::RectTransform* frame) {
  UISystem::UIUpgradesScreen* screen = UpgradesScreen();
  UISystem::UIHorizontalUpgradePanel* panel = screen ? screen->SpeedPanel() : nullptr;
  UITutorialHint* hint = Hint();
  // The mask needs panel, hint and frame together, while the hand is added only if the panel has a
  // button.
  if (!panel || !hint || !frame) return;
  hint->MaskOn(*frame, kUpgradeMaskSize);
  if (panel->Button()) hint->HandOn(engine::RequireRectTransform(panel->Button()->gameObject()));
}

}  // namespace

// --- Shared phases ---

engine::Routine TutorialController::WaitToStart(std::function<bool()> condition) {
  while (condition && !condition()) co_await engine::WaitFrame{};
  // Comes after the condition, which is not checked again once the delay is over. A null condition
  // goes straight to the delay.
  co_await engine::WaitSeconds(tutorialDelay);
}

void TutorialController::ShowQuest(std::string description, int attribute, const engine::Sprite* icon) {
  // Drops the previous quest's target first. A quest shown without arrows would otherwise keep the
  // old finder, and a leftover lost flag would end its wait at once.
  questTargetFinder = nullptr;
  questLevel = nullptr;
  questTargetLost = false;
  questIcon = icon;
  activeQuest = StartQuest(std::move(description), attribute, 0, kReward, icon);
}

bool TutorialController::ShowQuestWithArrows(std::string description, int attribute, const engine::Sprite* icon,
                                             TargetFinder finder) {
  const Level* level = CurrentLevel();
  // The finder is tried before anything is shown, so a level without the target leaves the quest
  // panel untouched.
  if (!level || !finder(*level)) return false;
  ShowQuest(std::move(description), attribute, icon);
  // Has to follow ShowQuest, which clears the finder.
  questTargetFinder = finder;
  return PointArrowsAtQuestTarget();
}

// Both callables are taken by value, so they live in the coroutine frame for as long as the wait
// is suspended and do not depend on the caller's objects.
engine::Routine TutorialController::WaitUntilDone(std::function<bool()> done, std::function<void(Quest&)> progress) {
  // A lost target ends the wait just as success does, and the calling step then closes in the
  // normal way. Because done is tested first, progress is not called in the frame where it turns
  // true.
  while (!done() && !questTargetLost) {
    if (progress && activeQuest) progress(*activeQuest);
    co_await engine::WaitFrame{};
  }
}

void TutorialController::AdvanceStep() {
  // Moves the stored step on by one, so it must run once per step; a second call would skip the
  // following one.
  if (GameData* data = GameData::Instance()) data->SetTutorial(data->Tutorial() + 1);
}

engine::Routine TutorialController::CloseQuestStep(bool countStep) {
  // The step is stored before the close delay, so a run that ends during that delay resumes at the
  // next step. RemoveCollector passes false because SellGarbage has already counted its step.
  if (countStep) AdvanceStep();
  ReturnArrowPointers();
  CompleteQuest();
  co_await engine::WaitSeconds(questCloseDelay);
}

void TutorialController::PassStep(std::string_view stepName) {
  engine::Log::Warning("TutorialController : {} : the level has nothing to lead the player to, the step is passed",
                       stepName);
  // Cleans up even though the step is passed: ShowQuestWithArrows can also fail after its quest is
  // up, when the arrows could not be placed.
  ReturnArrowPointers();
  CompleteQuest();
  AdvanceStep();
  // Goes on without the close delay; the step was advanced just before, so the next routine is
  // picked from the new value.
  NextTutorialStep(false);
}

// --- The steps ---

engine::Routine TutorialController::GetExplosives() {
  engine::Log::Info("GetExplosives");
  // No condition: the quest appears after the step delay alone.
  co_await WaitToStart(nullptr);
  if (!ShowQuestWithArrows("Get explosives", 1, Icon(&SpritesDataSO::Explosive), StationOf<ExplosivesObject>)) {
    co_return PassStep("GetExplosives");
  }
  // One explosive in the stack is enough; the stack need not be full.
  co_await WaitUntilDone([] { return HeldExplosives() != 0; }, nullptr);
  co_await CloseQuestStep(true);
  NextTutorialStep(false);
}

engine::Routine TutorialController::PlaceExplosives() {
  engine::Log::Info("PlaceExplosives");
  co_await WaitToStart(HoldsExplosives);
  // Read after the wait, since the count then becomes the quest's target. With 3 held, planting
  // one leaves 2 and reports 3 - 2 = 1 of 3; at 0 left the wait ends.
  const int held = HeldExplosives();
  // Without a building the quest still runs: planting anywhere empties the stack.
  if (!ShowQuestWithArrows("Place explosives", held, Icon(&SpritesDataSO::Explosive), FirstPartialBuilding)) {
    engine::Log::Warning("TutorialController : PlaceExplosives : the level has no building, the quest shows no arrows");
    // ShowQuest leaves the finder null, so this quest has no target that could be lost and ends
    // only when the stack is empty.
    ShowQuest("Place explosives", held, Icon(&SpritesDataSO::Explosive));
  }
  co_await WaitUntilDone([] { return HeldExplosives() <= 0; },
                         [held](Quest& quest) { quest.UpdateValue(held - HeldExplosives()); });
  co_await CloseQuestStep(true);
  NextTutorialStep(false);
}

engine::Routine TutorialController::UseDetonator() {
  engine::Log::Info("UseDetonator");
  co_await WaitToStart(HasPlanted);
  if (!ShowQuestWithArrows("Use detonator", 1, Icon(&SpritesDataSO::Detonator), StationOf<DetonatorObject>)) {
    co_return PassStep("UseDetonator");
  }
  // Polled once a frame, so the step ends in the first frame that finds the player's explosion
  // flag set.
  co_await WaitUntilDone([] { return Player() && Player()->isExploading(); }, nullptr);
  co_await CloseQuestStep(true);
  NextTutorialStep(false);
}

engine::Routine TutorialController::UseCollector() {
  engine::Log::Info("UseCollector");
  co_await WaitToStart(HasPlanted);
  if (!ShowQuestWithArrows("Get cleaner", 1, Icon(&SpritesDataSO::Cleaner), StationOf<CleanerObject>)) {
    co_return PassStep("UseCollector");
  }
  co_await WaitUntilDone(HasCleaner, nullptr);
  co_await CloseQuestStep(true);
  NextTutorialStep(false);
}

engine::Routine TutorialController::CollectGarbage() {
  engine::Log::Info("CollectGarbage");
  co_await WaitToStart(HasCleaner);
  const PlayerController* player = Player();
  // Falls back to 1 without player data, which keeps the quest's target above zero.
  const int capacity = player && player->Data() ? player->Data()->stats.collectorCapacity : 1;
  ShowQuest("Collect garbage", capacity, Icon(&SpritesDataSO::Cleaner));
  // The end is decided by the player's own full check, not by comparing the shown value with
  // capacity; CollectorFill only feeds the bar.
  co_await WaitUntilDone([] { return Player() && Player()->isCollectorMax(); },
                         [](Quest& quest) { quest.UpdateValue(CollectorFill()); });
  co_await CloseQuestStep(true);
  NextTutorialStep(false);
}

engine::Routine TutorialController::SellGarbage() {
  engine::Log::Info("SellGarbage");
  // With nothing to sell, the sale condition below would hold at once and the step would count
  // without a sale. Returning here neither advances the stored step nor starts another routine, so
  // the same step is still due next time.
  if (CollectorFill() <= 0) {
    engine::Log::Info("TutorialController : SellGarbage : the collector is empty, the tutorial waits for the next run");
    co_return;
  }
  co_await WaitToStart(nullptr);
  if (!ShowQuestWithArrows("Sell garbage", 1, Icon(&SpritesDataSO::Money), StationOf<SellObject>)) {
    co_return PassStep("SellGarbage");
  }
  co_await WaitUntilDone([] { return CollectorFill() <= 0; }, nullptr);
  // Counted before the cleaner is put back, so quitting during that extra quest resumes at the
  // next step and not at selling.
  co_await CloseQuestStep(true);
  // Awaited, so the next step starts only after the cleaner is back or its station was not found.
  if (HasCleaner()) co_await RemoveCollector();
  NextTutorialStep(false);
}

engine::Routine TutorialController::RemoveCollector() {
  engine::Log::Info("RemoveCollector");
  co_await engine::WaitSeconds(tutorialDelay);
  if (!ShowQuestWithArrows("Put cleaner", 1, Icon(&SpritesDataSO::Cleaner), StationOf<CleanerObject>)) {
    // Returns to SellGarbage instead of calling PassStep, which would advance the stored step a
    // second time and start the next routine itself.
    co_return;
  }
  co_await WaitUntilDone([] { return !HasCleaner(); }, nullptr);
  co_await CloseQuestStep(false);
}

engine::Routine TutorialController::Upgrade() {
  engine::Log::Info("Upgrade");
  const MissionContext* mission = MissionContext::Current();
  const auto* table = mission && mission->gameConfig() ? &mission->gameConfig()->UpgradeSpeedData : nullptr;
  const int price = table && !table->empty() ? table->front().price : 0;
  co_await WaitToStart([price] { return GameData::Instance() && GameData::Instance()->Money() >= price; });
  if (!ShowQuestWithArrows("Upgrade", 1, Icon(&SpritesDataSO::UpgradeSpeed), StationOf<UpgradesObject>)) {
    co_return PassStep("Upgrade");
  }
  UISystem::UIUpgradesScreen* screen = UpgradesScreen();
  UISystem::UIHorizontalUpgradePanel* panel = screen ? screen->SpeedPanel() : nullptr;
  while (!(screen && screen->isOpen()) && !questTargetLost) co_await engine::WaitFrame{};
  // The screen's rows are laid out at the start of the next frame; the hint frames them there.
  co_await engine::WaitFrame{};
  if (screen && panel && !questTargetLost) {
    screen->EnableScrolling(false);
    panel->OnAdditionalAction = [] {};
    PointHintAtSpeedPanel(panel->RectTransform());
    bool wasOpen = screen->isOpen();
    const int speedLevel = 0;
    while (MoveSpeedLevel() <= speedLevel && !questTargetLost) {
      if (screen->isOpen() != wasOpen) {
        wasOpen = screen->isOpen();
        if (wasOpen) {
          co_await engine::WaitFrame{};
          PointHintAtSpeedPanel(panel->BackRectTransform());
        } else if (UITutorialHint* hint = Hint()) {
          hint->HintOff();
        }
      }
      co_await engine::WaitFrame{};
    }
    panel->OnAdditionalAction = nullptr;
    if (UITutorialHint* hint = Hint()) hint->HintOff();
    screen->EnableScrolling(true);
  }
  co_await CloseQuestStep(true);
  NextTutorialStep(false);
}

engine::Routine TutorialController::DestroyBuilding() {
  engine::Log::Info("DestroyBuilding");
  co_await WaitToStart(nullptr);
  ShowQuest("Destroy building", 100, Icon(&SpritesDataSO::House));
  if (activeQuest && activeQuest->uIQuest) activeQuest->uIQuest->EnableBarText(false);
  // Done at 95 percent, so the last remains need not be cleared. The bar gets whole percents, cut
  // off and not rounded: a progress of 0.945 is reported as 94.
  co_await WaitUntilDone([] { return LevelProgress() >= 0.95f; },
                         [](Quest& quest) { quest.UpdateValue(static_cast<int>(LevelProgress() * 100)); });
  co_await CloseQuestStep(true);
  NextTutorialStep(false);
}

engine::Routine TutorialController::NextLevel() {
  engine::Log::Info("NextLevel");
  // Once the outro has put the station on the plot: the arrows point at nothing before.
  co_await WaitToStart([] {
    const Level* level = CurrentLevel();
    const auto* next = level && level->outroShowed != 0 ? level->TryGetInteractionObject<NextLevelObject>() : nullptr;
    return next && next->gameObject().activeInHierarchy();
  });
  if (!ShowQuestWithArrows("MOVE TO NEXT MISSION", 1, Icon(&SpritesDataSO::House), StationOf<NextLevelObject>)) {
    co_return PassStep("NextLevel");
  }
  co_await WaitUntilDone(
      [] {
        const Level* level = CurrentLevel();
        const auto* next = level ? level->TryGetInteractionObject<NextLevelObject>() : nullptr;
        return next && next->canNext();
      },
      nullptr);
  co_await CloseQuestStep(true);
  NextTutorialStep(false);
}
