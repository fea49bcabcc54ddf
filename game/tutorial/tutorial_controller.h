#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {
struct Blueprint;
struct Sprite;
class Transform;
}  // namespace engine

class ArrowPointer;
class Level;
class PlayerController;
class UIQuest;

// Leads a new player once through the game loop as a chain of nine quests (take explosives, plant
// them, fire the detonator, take the collector, fill it, sell, upgrade, demolish, move on). Each
// quest shows in the quest panel with two arrows to its station and pays a reward when done. The
// step reached is kept in the level record, so a relaunch resumes there.
class TutorialController : public engine::Component {
 public:
  // One quest on the quest panel: progress towards a target, a reward and what to do when it
  // starts and when it is done.
  class Quest : public std::enable_shared_from_this<Quest> {
   public:
    Quest(::UIQuest* quest, int attribute, int value, int reward)
        : uIQuest(quest), value(value), attribute(attribute), reward(reward) {}

    ::UIQuest* uIQuest = nullptr;
    int value = 0;
    int attribute = 0;
    int reward = 0;
    std::function<void()> OnStart;
    std::function<void()> OnComplete;
    bool isStarted = false;
    bool isCompleted = false;
    bool isRewarded = false;

    void Start();
    void UpdateValue(int newValue);
    void Complete();

   private:
    void ShowProgress(int shown);
  };

  static constexpr int kFinishedStep = 9;
  static constexpr int kSkippedStep = 14;

  static TutorialController* Instance();

  // Set when the game scene is put together: the arrow template and the developer switches
  // (skip the tutorial; start every run at a given step when 0 or more).
  struct Setup {
    const engine::Blueprint* arrowPointerPrefab = nullptr;
    bool skip = false;
    int step = -1;
  };
  void Configure(const Setup& setup);

  void Initialize();
  void StartTutorial();
  void NextTutorialStep(bool isStart);
  std::shared_ptr<Quest> StartQuest(std::string description, int attribute, int value, int reward,
                                    const engine::Sprite* icon);
  void CompleteQuest();
  void TryGetArrowPointers(engine::Transform& player, engine::Transform& target, float targetOffsetY);
  ArrowPointer* GetArrow();
  void ReturnArrow(ArrowPointer* arrow);
  void ReturnArrowPointers();

  // What the quest now shown asks for, for the autoplay bot and the tests.
  const Quest* ActiveQuest() const { return activeQuest.get(); }
  ArrowPointer* ObjectArrow() const { return objectArrow; }
  ArrowPointer* PlayerArrow() const { return playerArrow; }
  // What the quest's arrows lead to on the level now played (a station's trigger, a building);
  // none without one.
  engine::Transform* QuestTarget() const;
  std::size_t idlePointers() const { return pointers.size(); }
  std::size_t usedPointers() const { return activePointers.size(); }

  // Keeps the quest's arrows on its station across a mission change.
  void Update() override;

 private:
  using TargetFinder = engine::Transform* (*)(const ::Level&);

  // The step routines, one per stored step.
  engine::Routine GetExplosives();
  engine::Routine PlaceExplosives();
  engine::Routine UseDetonator();
  engine::Routine UseCollector();
  engine::Routine CollectGarbage();
  engine::Routine SellGarbage();
  engine::Routine RemoveCollector();
  engine::Routine Upgrade();
  engine::Routine DestroyBuilding();
  engine::Routine NextLevel();

  // The shared phases of a step: wait for its start condition (frame by frame) and the step
  // delay; show its quest, with arrows to its target; wait until it is done while showing its
  // progress; then count the step, take the arrows back, complete the quest and wait the close
  // delay.
  engine::Routine WaitToStart(std::function<bool()> condition);
  // False when the level has no such target (logged once; the caller passes the step).
  bool ShowQuestWithArrows(std::string description, int attribute, const engine::Sprite* icon, TargetFinder finder);
  void ShowQuest(std::string description, int attribute, const engine::Sprite* icon);
  engine::Routine WaitUntilDone(std::function<bool()> done, std::function<void(Quest&)> progress);
  engine::Routine CloseQuestStep(bool countStep);
  // A step that cannot run on this level: counted as done without a quest, so the tutorial goes on.
  void PassStep(std::string_view step);
  void AdvanceStep();
  engine::Routine StepRoutine(int counter);
  bool PointArrowsAtQuestTarget();
  // The screen-edge tracker shows where the quest's target is while it is out of view.
  void TrackQuestTarget(engine::Transform* target);

  static engine::Ref<TutorialController> _Instance;
  bool skip = false;
  int step = -1;
  const engine::Blueprint* arrowPointerPrefab = nullptr;
  std::deque<ArrowPointer*> pointers;
  std::vector<ArrowPointer*> activePointers;
  int maxPointers = 2;
  bool limintPointers = false;
  ArrowPointer* objectArrow = nullptr;
  ArrowPointer* playerArrow = nullptr;
  float tutorialDelay = 1;
  float questCloseDelay = 0.25f;
  std::shared_ptr<Quest> activeQuest;

  // What the current quest points at: how to find it again and on which level it was found.
  TargetFinder questTargetFinder = nullptr;
  engine::Ref<::Level> questLevel;
  bool questTargetLost = false;
  const engine::Sprite* questIcon = nullptr;
  bool isInitialized = false;
};
