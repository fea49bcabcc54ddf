#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/routines.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using EdgeCaseTest = EngineTest;

// A recorder that also runs a piece of test code from one of its hooks.
class Scripted : public Recorder {
 public:
  enum class When { Awake, OnEnable, Update, OnDisable, OnDestroy };
  Scripted(std::vector<std::string>& journal, std::string name, When when, std::function<void(Scripted&)> action)
      : Recorder(journal, std::move(name)), when_(when), action_(std::move(action)) {}
  // The base class writes to the journal first, so whatever the action sets off is listed after
  // the hook that caused it. The other hooks keep the same order.
  void Awake() override { Recorder::Awake(), Act(When::Awake); }
  void OnEnable() override { Recorder::OnEnable(), Act(When::OnEnable); }
  void Update() override { Recorder::Update(), Act(When::Update); }
  void OnDisable() override { Recorder::OnDisable(), Act(When::OnDisable); }
  void OnDestroy() override { Recorder::OnDestroy(), Act(When::OnDestroy); }

 private:
  void Act(When when) {
    // The action runs each time its hook comes round, not just the first time, and an empty one is
    // skipped.
    if (when == when_ && action_) action_(*this);
  }
  When when_;
  std::function<void(Scripted&)> action_;
};

TEST_F(EdgeCaseTest, DestroyingSeveralComponentsOfOneObjectInOneFrame) {
  GameObject& object = scene().CreateObject("Box");
  auto& first = object.AddComponent<Recorder>(journal, "first");
  auto& second = object.AddComponent<Recorder>(journal, "second");
  object.AddComponent<Recorder>(journal, "kept");
  Frames(1, 0.0f);
  journal.clear();
  scene().Destroy(first);
  scene().Destroy(second);
  Frames(1, 0.0f);
  // This frame removed both components and may have noted their last hooks. Only the next one
  // shows who is still being updated.
  journal.clear();
  Frames(1, 0.0f);
  EXPECT_THAT(journal, ElementsAre("kept.Update", "kept.LateUpdate"));
  ASSERT_EQ(object.components().size(), 1u);
}

TEST_F(EdgeCaseTest, DestroyingTheComponentsAndTheirObjectInOneFrameRunsOnDestroyOnce) {
  GameObject& a = scene().CreateObject("A");
  GameObject& b = scene().CreateObject("B");
  auto& onA = a.AddComponent<Recorder>(journal, "a");
  auto& onB = b.AddComponent<Recorder>(journal, "b");
  Frames(1, 0.0f);
  journal.clear();
  scene().Destroy(onA);
  scene().Destroy(onB);
  // B is now asked for twice, through its component and as a whole, but its component must hear
  // OnDestroy once. A loses only its component, so one object remains.
  scene().Destroy(b);
  Frames(1, 0.0f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.OnDestroy"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnDestroy"), 1);
  EXPECT_EQ(scene().objectCount(), 1u);
}

TEST_F(EdgeCaseTest, TogglingItsOwnObjectInUpdateRunsUpdateOncePerFrame) {
  int updates = 0;
  struct Toggler : Component {
    int* updates;
    void Update() override {
      if (++*updates > 100) return;  // a guard, so a fault shows as a count and not a hang
      // Off and on again takes the component out of the update list and puts it back during the
      // walk over that list. It must not get a second turn in the same frame.
      gameObject().SetActive(false);
      gameObject().SetActive(true);
    }
  };
  // The pointer is set after AddComponent returns, so hooks that run while the component is being
  // added could not use it.
  scene().CreateObject("Toggler").AddComponent<Toggler>().updates = &updates;
  Frames(1, 0.0f);
  updates = 0;
  Frames(3, 0.0f);
  EXPECT_EQ(updates, 3);
}

TEST_F(EdgeCaseTest, ReparentingASiblingWhileTheParentDeactivatesReachesEveryChild) {
  GameObject& pool = scene().CreateObject("Pool");
  GameObject& parent = scene().CreateObject("Parent");
  scene()
      .CreateObject("Leaver", &parent.transform())
      .AddComponent<Scripted>(journal, "leaver", Scripted::When::OnDisable,
                              [&pool](Scripted& self) { self.transform().SetParent(&pool.transform()); });
  GameObject& stayer = scene().CreateObject("Stayer", &parent.transform());
  stayer.AddComponent<Recorder>(journal, "stayer");
  journal.clear();
  parent.SetActive(false);
  EXPECT_FALSE(stayer.activeInHierarchy());
  EXPECT_THAT(journal, ElementsAre("leaver.OnDisable", "leaver.OnEnable", "stayer.OnDisable"));
}

TEST_F(EdgeCaseTest, AwakeThatDeactivatesItsObjectHoldsBackTheOtherComponents) {
  GameObject& object = scene().CreateObject("Object");
  // Switched off first, so adding components runs no hooks and both wake together later.
  object.SetActive(false);
  object.AddComponent<Scripted>(journal, "hider", Scripted::When::Awake,
                                [](Scripted& self) { self.gameObject().SetActive(false); });
  object.AddComponent<Recorder>(journal, "other");
  object.SetActive(true);
  // Once the first Awake has switched the object off, the hider's own OnEnable and the whole start
  // of the other component have to wait.
  EXPECT_THAT(journal, ElementsAre("hider.Awake"));
  object.SetActive(true);
  // Awake does not run twice, so the hider does not switch the object off again and everything
  // held back now runs.
  EXPECT_THAT(journal, ElementsAre("hider.Awake", "hider.OnEnable", "other.Awake", "other.OnEnable"));
}

// Never ends by itself. If it outlived its component's object, its calls to Update would go on
// filling the journal.
Routine UpdateEveryFrame(Component& component) {
  for (;;) {
    component.Update();
    co_await WaitFrame{};
  }
}

// What the hooks of an object being destroyed may do, and what must hold afterwards: nothing of it
// is left in the update lists, and no surviving transform points at it.
struct DyingHookCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  Scripted::When when;
  std::function<void(Scripted&, GameObject& survivor, std::vector<std::string>& journal)> action;
  // GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
  friend void PrintTo(const DyingHookCase& c, std::ostream* out) { *out << c.name; }
};

class DyingHookTest : public EngineTest, public ::testing::WithParamInterface<DyingHookCase> {};

TEST_P(DyingHookTest, LeavesNoDanglingPointers) {
  const DyingHookCase& c = GetParam();
  GameObject& survivor = scene().CreateObject("Survivor");
  GameObject& dying = scene().CreateObject("Dying");
  GameObject& child = scene().CreateObject("Child", &dying.transform());
  child.AddComponent<Recorder>(journal, "child");
  dying.AddComponent<Recorder>(journal, "sibling");
  dying.AddComponent<Scripted>(journal, "dying", c.when,
                               [this, &c, &survivor](Scripted& self) { c.action(self, survivor, journal); });
  Frames(1, 0.0f);
  scene().Destroy(dying);
  Frames(3, 0.0f);
  journal.clear();
  Frames(1, 0.0f);
  EXPECT_THAT(journal, ::testing::IsEmpty()) << "hooks still run after their object was destroyed";
  for (int i = 0; i < survivor.transform().childCount(); ++i) {
    EXPECT_FALSE(survivor.transform().GetChild(i)->gameObject().isDestroying());
  }
  for (const auto& object : scene().objects()) {
    const Transform* parent = object->transform().parent();
    if (parent) {
      EXPECT_EQ(parent, &survivor.transform()) << object->name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, DyingHookTest,
    ::testing::Values(
        DyingHookCase{"EnablesASiblingOnDisable", Scripted::When::OnDisable,
                      [](Scripted& self, GameObject&, auto&) {
                        auto* sibling = self.gameObject().components()[0].get();
                        // Disabling and enabling the sibling could put it back into the update
                        // lists while its object is on its way out.
                        sibling->SetEnabled(false);
                        sibling->SetEnabled(true);
                      }},
        DyingHookCase{"StartsARoutineOnASiblingOnDestroy", Scripted::When::OnDestroy,
                      [](Scripted& self, GameObject&, auto&) {
                        Component& sibling = *self.gameObject().components()[0];
                        // The routine belongs to a component that is itself about to go, and has
                        // to stop with it.
                        StartRoutine(sibling, UpdateEveryFrame(sibling));
                      }},
        DyingHookCase{"AddsAComponentOnDestroy", Scripted::When::OnDestroy,
                      [](Scripted& self, GameObject&, std::vector<std::string>& journal) {
                        self.gameObject().AddComponent<Recorder>(journal, "added");
                      }},
        DyingHookCase{"ReparentsItsChildToASurvivor", Scripted::When::OnDisable,
                      [](Scripted& self, GameObject& survivor, auto&) {
                        // The child leaves while its old parent is being taken down, so both child
                        // lists change in the middle of the work.
                        self.transform().GetChild(0)->SetParent(&survivor.transform());
                      }},
        DyingHookCase{"SpawnsAChildOfItself", Scripted::When::OnDestroy,
                      [](Scripted& self, GameObject&, std::vector<std::string>& journal) {
                        // The new object hangs from one that is already in OnDestroy, so it must
                        // not outlive it.
                        self.scene().CreateObject("Smoke", &self.transform()).AddComponent<Recorder>(journal, "smoke");
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EdgeCaseTest, ChildAttachedToAnObjectAlreadyMarkedForDestroyGoesWithIt) {
  GameObject& doomed = scene().CreateObject("Doomed");
  scene().Destroy(doomed);
  // Attached after the mark was set, so the mark has to reach children that come later too.
  GameObject& late = scene().CreateObject("Late", &doomed.transform());
  late.AddComponent<Recorder>(journal, "late");
  Ref<GameObject> lateRef(late);
  Frames(1, 0.0f);
  EXPECT_FALSE(lateRef);
  EXPECT_EQ(scene().objectCount(), 0u);
  // The late child still lives through one whole frame, from Awake to LateUpdate, and is then
  // removed at its end.
  EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate",
                                   "late.OnDisable", "late.OnDestroy"));
}

TEST_F(EdgeCaseTest, ChildMovedOutOfADoomedHierarchyStillGetsItsHooks) {
  GameObject& doomed = scene().CreateObject("Doomed");
  GameObject& child = scene().CreateObject("Child", &doomed.transform());
  child.AddComponent<Recorder>(journal, "child");
  Frames(1, 0.0f);
  journal.clear();
  scene().Destroy(doomed);
  // The child was marked along with its parent, so moving it to the root does not spare it. It
  // must still get its closing hooks, and only once.
  child.transform().SetParent(nullptr);
  Frames(2, 0.0f);
  EXPECT_THAT(journal, ElementsAre("child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"));
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST(SceneTeardownTest, ObjectsSpawnedByOnDestroyWhileTheSceneClosesAreCleanedUp) {
  std::vector<std::string> journal;
  {
    Engine engine;
    GameObject& spawner = engine.scene().CreateObject("Spawner");
    spawner.AddComponent<Scripted>(journal, "spawner", Scripted::When::OnDestroy, [&journal](Scripted& self) {
      GameObject& debris = self.scene().CreateObject("Debris");
      debris.AddComponent<Scripted>(journal, "debris", Scripted::When::OnDestroy,
                                    [](Scripted& again) { again.scene().CreateObject("MoreDebris"); });
    });
    engine.Step(0.02f);
    journal.clear();
  }
  EXPECT_THAT(journal, ElementsAre("spawner.OnDisable", "spawner.OnDestroy"));
}

TEST(SceneTeardownTest, HooksStillReachTheEngineSceneWhileTheEngineGoes) {
  std::vector<std::string> journal;
  {
    Engine engine;
    engine.scene().CreateObject("Manager").AddComponent<Scripted>(
        journal, "manager", Scripted::When::OnDestroy,
        [](Scripted&) { EXPECT_EQ(Engine::Current().scene().Find("Manager"), nullptr); });
  }
  // No frame was stepped, so Start and the update hooks are missing.
  EXPECT_THAT(journal, ElementsAre("manager.Awake", "manager.OnEnable", "manager.OnDisable", "manager.OnDestroy"));
}

}  // namespace
}  // namespace engine::testing
