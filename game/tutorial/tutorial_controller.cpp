#include "game/tutorial/tutorial_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_cache.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/routine/routines.h"
#include "game/characters/player_controller.h"
#include "game/data/game_data.h"
#include "game/data/zolvane.h"
#include "game/tutorial/arrow_pointer.h"
#include "game/tutorial/ui_quest.h"
#include "game/tutorial/ui_quest_panel.h"
#include "game/tutorial/ui_tracker_pointer.h"
#include "game/tutorial/ui_tracker_screen.h"
#include "game/ui/game_ui.h"
#include "game/world/interaction_object.h"
#include "game/world/level.h"
#include "game/world/mission_context.h"

namespace {

bool IsAttack() {
  const MissionContext* mission = MissionContext::Current();
  return mission && mission->gameState() == GameState::Attack;
}

UIQuestPanel* QuestPanel() {
  GameUI* ui = GameUI::Instance();
  return ui ? ui->QuestPanel : nullptr;
}

constexpr float kArrowThresholdShare = 0.25f;
constexpr float kArrowThresholdMin = 2.5f;  // about a pad's half width
constexpr float kArrowThresholdMax = 10;
constexpr float kArrowRadiusShare = 0.15f;
constexpr float kArrowRadiusMin = 1.5f;  // clear of the figure
constexpr float kArrowRadiusMax = 5;

// How far the stations of the current mission lie from its house, at the most: the riding
// arrow's distances are shares of it, so it guides between stations a few units apart as well
// as across a wide plot.
float PlotReach() {
  const MissionContext* mission = MissionContext::Current();
  const Level* level = mission ? mission->level() : nullptr;
  if (!level || !level->HousePoint()) return 0;
  const glm::vec3 house = level->HousePoint()->position();
  float reach = 0;
  for (const InteractionObject* station : level->InteractionObjects()) {
    const glm::vec3 d = station->transform().position() - house;
    reach = std::max(reach, glm::length(glm::vec2(d.x, d.z)));
  }
  return reach;
}

}  // namespace

engine::Ref<TutorialController> TutorialController::_Instance;

TutorialController* TutorialController::Instance() { return engine::FindCachedInstance(_Instance); }

// Must run before `Initialize`, which reads all three values and does its work only once.
void TutorialController::Configure(const Setup& setup) {
  arrowPointerPrefab = setup.arrowPointerPrefab;
  skip = setup.skip;
  step = setup.step;
}

// --- Quest ---

void TutorialController::Quest::Start() {
  // The handler runs first and still sees `isStarted` as false.
  if (OnStart) OnStart();
  isStarted = true;
}

void TutorialController::Quest::ShowProgress(int shown) {
  if (!uIQuest) return;
  uIQuest->SetBar(fmt::format("{0}/{1}", shown, attribute));
  // A goal of 0 counts as full rather than dividing by zero. With a goal of 4, a value of 3 fills
  // 0.75 and a value of 6 is held at 1.
  const float fill = attribute > 0 ? static_cast<float>(std::clamp(shown, 0, attribute)) / attribute : 1.0f;
  uIQuest->UpdateProgress(fill, true);
}

// Steps report their progress every frame; the bar changes (and pulses) only when it moves.
void TutorialController::Quest::UpdateValue(int newValue) {
  if (isCompleted) return;
  const bool changed = newValue != value;
  value = newValue;
  if (changed) ShowProgress(value);
  // Checked even when the value has not changed, so a quest that begins at its goal completes on
  // the first report.
  if (value >= attribute) Complete();
}

void TutorialController::Quest::Complete() {
  if (isCompleted) return;
  // Runs before `isCompleted` is set, so the handler must not call `Complete` again: the guard
  // above would not stop it.
  if (OnComplete) OnComplete();
  if (uIQuest) {
    uIQuest->SetBar(fmt::format("{0}/{1}", attribute, attribute));
    uIQuest->SetFillValue(1);
  }
  isCompleted = true;
}

// --- The controller ---

void TutorialController::Initialize() {
  // A second call would add another set of arrows and start the step's routine twice.
  if (isInitialized) return;
  isInitialized = true;
  for (int i = 0; i < maxPointers && arrowPointerPrefab; ++i) {
    engine::GameObject& object = scene().Instantiate(*arrowPointerPrefab, &transform());
    object.SetActive(false);
    // An instance without an `ArrowPointer` is left out of the pool, so the pool holds no null
    // entries.
    if (auto* arrow = object.GetComponent<ArrowPointer>()) pointers.push_back(arrow);
  }
  StartTutorial();
}

// `skip` wins over `step`. A `step` from 0 to `kSkippedStep` replaces the stored one, a larger one
// is refused with a warning, and a negative one means no switch was given.
void TutorialController::StartTutorial() {
  GameData* data = GameData::Instance();
  if (!data) return;
  if (skip) {
    data->SetTutorial(kSkippedStep);
    return;
  }
  if (step > kSkippedStep) {
    engine::Log::Warning("TutorialController : StartTutorial : step switch {} is not a step, the stored step {} stays",
                         step, data->Tutorial());
  } else if (step >= 0) {
    data->SetTutorial(step);
  }
  // Read back rather than taken from `step`, so the check also covers a saved value that no switch
  // replaced.
  const int stored = data->Tutorial();
  if (stored < 0 || stored > kSkippedStep) {
    engine::Log::Warning(
        "TutorialController : StartTutorial : stored step {} is not a step, the tutorial counts as finished", stored);
    return;
  }
  // True marks a start or resume, so no step is reported as completed.
  NextTutorialStep(true);
}

void TutorialController::NextTutorialStep(bool isStart) {
  const GameData* data = GameData::Instance();
  if (!data) return;
  const int counter = data->Tutorial();
  if (!isStart) Zolvane::TutorialStepCompleted(counter);
  Zolvane::TutorialStepStarted(counter);
  // From `kFinishedStep` on there is no routine to run; the step is only reported.
  if (counter >= 0 && counter < kFinishedStep) engine::StartRoutine(*this, StepRoutine(counter));
}

engine::Routine TutorialController::StepRoutine(int counter) {
  switch (counter) {
    case 0: return GetExplosives();
    case 1: return PlaceExplosives();
    case 2: return UseDetonator();
    case 3: return UseCollector();
    case 4: return CollectGarbage();
    case 5: return SellGarbage();
    case 6: return Upgrade();
    case 7: return DestroyBuilding();
    // Takes each remaining counter that `NextTutorialStep` lets through, that is from 8 up to
    // below `kFinishedStep`.
    default: return NextLevel();
  }
}

std::shared_ptr<TutorialController::Quest> TutorialController::StartQuest(std::string description, int attribute,
                                                                          int value, int reward,
                                                                          const engine::Sprite* icon) {
  UIQuestPanel* panel = QuestPanel();
  ::UIQuest* view = panel ? panel->UIQuest() : nullptr;
  auto quest = std::make_shared<Quest>(view, attribute, value, reward);
  if (panel) {
    panel->SetQuestDescription(description);
    panel->SetQuestIcon(icon);
    panel->SetQuestAttributes(fmt::format("{0}/{1}", value, attribute));
    panel->SetQuestProgress(0);
  }
  quest->OnStart = [panel] {
    if (panel) panel->OpenQuest();
  };
  Quest* self = quest.get();
  quest->OnComplete = [panel, self] {
    if (!panel) return;
    panel->CloseQuest();
    panel->SetRewardValue(self->reward);
    // The badge outlives the quest when the next step starts before it has closed.
    const int paid = self->reward;
    std::weak_ptr<Quest> owner = self->weak_from_this();
    panel->RewardSequence(
        [owner, paid] {
          if (auto rewarded = owner.lock()) rewarded->isRewarded = true;
          if (GameData* data = GameData::Instance()) data->ModifyMoney(paid);
        },
        nullptr);
  };
  if (view) view->EnableBarText(true);
  quest->Start();
  if (view && IsAttack()) view->gameObject().SetActive(false);
  return quest;
}

void TutorialController::CompleteQuest() {
  if (!activeQuest) return;
  // Completes while `activeQuest` still owns the quest, then lets go of it. Clearing the finder as
  // well keeps `Update` from looking for a target.
  activeQuest->Complete();
  activeQuest.reset();
  questTargetFinder = nullptr;
}

void TutorialController::TryGetArrowPointers(engine::Transform& player, engine::Transform& target,
                                             float targetOffsetY) {
  ReturnArrow(playerArrow);
  playerArrow = GetArrow();
  if (playerArrow) {
    // Shown until the player is about on the target's pad, riding close beside the player.
    if (const float reach = PlotReach(); reach > 0) {
      playerArrow->threshold = std::clamp(reach * kArrowThresholdShare, kArrowThresholdMin, kArrowThresholdMax);
      playerArrow->radius = std::clamp(reach * kArrowRadiusShare, kArrowRadiusMin, kArrowRadiusMax);
    }
    playerArrow->Initialize(player, target);
  }
  ReturnArrow(objectArrow);
  objectArrow = GetArrow();
  if (objectArrow) objectArrow->Initialize(target, glm::vec3(0, targetOffsetY, 0));
  if (IsAttack()) {
    for (ArrowPointer* arrow : {playerArrow, objectArrow}) {
      if (arrow) arrow->gameObject().SetActive(false);
    }
  }
}

ArrowPointer* TutorialController::GetArrow() {
  if (pointers.empty()) {
    // With `limintPointers` set the pool never grows, and callers get null once it is empty.
    if (limintPointers || !arrowPointerPrefab) return nullptr;
    engine::GameObject& object = scene().Instantiate(*arrowPointerPrefab, &transform());
    object.SetActive(false);
    auto* created = object.GetComponent<ArrowPointer>();
    if (!created) return nullptr;
    // A new arrow joins the free queue first, so the lines below hand out old and new ones alike.
    pointers.push_back(created);
  }
  ArrowPointer* arrow = pointers.front();
  pointers.pop_front();
  activePointers.push_back(arrow);
  return arrow;
}

// Null is accepted. The caller's own pointer is not cleared, so it must be overwritten afterwards:
// returning the same arrow twice would queue it twice and let two users share it.
void TutorialController::ReturnArrow(ArrowPointer* arrow) {
  if (!arrow) return;
  arrow->Return();
  pointers.push_back(arrow);
  std::erase(activePointers, arrow);
}

void TutorialController::ReturnArrowPointers() {
  ReturnArrow(playerArrow);
  playerArrow = nullptr;
  ReturnArrow(objectArrow);
  objectArrow = nullptr;
  // Also clears the screen tracker, so no guidance is left on the old target.
  TrackQuestTarget(nullptr);
}

void TutorialController::TrackQuestTarget(engine::Transform* target) {
  GameUI* ui = GameUI::Instance();
  UITrackerPointer* tracker = ui && ui->TrackerScreen ? ui->TrackerScreen->TutorialTracker : nullptr;
  if (!tracker) return;
  if (!target) {
    tracker->SetTarget(nullptr);
    tracker->Enable(false);
    return;
  }
  tracker->SetIcon(questIcon);
  tracker->SetTarget(target, glm::vec3(0, 1, 0));
  // During an attack the tracker keeps its target but stays disabled.
  tracker->Enable(!IsAttack());
}

engine::Transform* TutorialController::QuestTarget() const {
  const MissionContext* mission = MissionContext::Current();
  if (!questTargetFinder || !mission || !mission->level()) return nullptr;
  return questTargetFinder(*mission->level());
}

// A mission change destroys what the arrows point at: once the new level stands, the quest's
// target is found on it and the arrows lead there.
void TutorialController::Update() {
  if (!activeQuest || !questTargetFinder || questLevel || questTargetLost) return;
  const MissionContext* mission = MissionContext::Current();
  if (!mission || !mission->level() || mission->isBuildingLevel()) return;
  if (!PointArrowsAtQuestTarget()) {
    engine::Log::Warning("TutorialController : the new level has nothing the quest leads to, the step is passed");
  }
}

bool TutorialController::PointArrowsAtQuestTarget() {
  const MissionContext* mission = MissionContext::Current();
  engine::Transform* target = QuestTarget();
  questLevel = mission ? mission->level() : nullptr;
  if (!target || !mission || !mission->player()) {
    questTargetLost = true;
    ReturnArrowPointers();
    return false;
  }
  TryGetArrowPointers(mission->player()->transform(), *target, 2.5f);
  TrackQuestTarget(target);
  return true;
}
