#include <gmock/gmock.h>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, BlueprintRunsAwakeAndEnableBeforeReturningAndStartBeforeFirstUpdate) {
  Blueprint blueprint{"Crate", [this](GameObject& root) {
                        root.AddComponent<Recorder>(journal, "root");
                        GameObject& child = root.scene().CreateObject("Lid", &root.transform());
                        child.AddComponent<Recorder>(journal, "child");
                        EXPECT_THAT(journal, IsEmpty()) << "hooks must wait until the hierarchy is built";
                      }};
  scene().Instantiate(blueprint);
  EXPECT_THAT(journal, ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));
  journal.clear();
  engine.Step(0.02f);
  EXPECT_THAT(journal, ElementsAre("root.Start", "child.Start", "root.FixedUpdate", "child.FixedUpdate", "root.Update",
                                   "child.Update", "root.LateUpdate", "child.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivateReactivateAndDestroy) {
  GameObject& object = scene().CreateObject("Box");
  object.AddComponent<Recorder>(journal, "box");
  Frames(1, 0.0f);
  journal.clear();

  object.SetActive(false);
  object.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("box.OnDisable", "box.OnEnable"));
  journal.clear();

  scene().Destroy(object);
  EXPECT_THAT(journal, IsEmpty()) << "destroy is deferred to the end of the frame";
  Frames(1, 0.0f);
  EXPECT_THAT(journal, ElementsAre("box.Update", "box.LateUpdate", "box.OnDisable", "box.OnDestroy"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
  GameObject& object = scene().CreateObject("Hidden");
  // The object goes inactive before the component is added, so AddComponent must not run Awake
  // yet.
  object.SetActive(false);
  object.AddComponent<Recorder>(journal, "hidden");
  EXPECT_THAT(journal, IsEmpty());
  object.SetActive(true);
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("hidden.Awake", "hidden.OnEnable", "hidden.OnDisable", "hidden.OnEnable"));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotEnableOrStart) {
  GameObject& object = scene().CreateObject("Lamp");
  object.SetActive(false);
  auto& recorder = object.AddComponent<Recorder>(journal, "lamp");
  // Activating the object is enough for Awake, but OnEnable and Start also need the component
  // enabled. The two frames show that Start is held back, not lost: it comes after
  // SetEnabled(true).
  recorder.SetEnabled(false);
  object.SetActive(true);
  Frames(2);
  EXPECT_THAT(journal, ElementsAre("lamp.Awake"));
  journal.clear();
  recorder.SetEnabled(true);
  Frames(1, 0.0f);
  EXPECT_THAT(journal, ElementsAre("lamp.OnEnable", "lamp.Start", "lamp.Update", "lamp.LateUpdate"));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndReparentingIntoInactiveParent) {
  GameObject& parent = scene().CreateObject("Parent");
  GameObject& child = scene().CreateObject("Child", &parent.transform());
  child.AddComponent<Recorder>(journal, "child");
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());

  GameObject& loose = scene().CreateObject("Loose");
  loose.AddComponent<Recorder>(journal, "loose");
  loose.transform().SetParent(&parent.transform());
  EXPECT_FALSE(loose.activeInHierarchy());
  EXPECT_THAT(journal, ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "loose.Awake", "loose.OnEnable",
                                   "loose.OnDisable"));
}

TEST_F(LifecycleTest, ChildrenAreDestroyedWithTheirParentAndHandlesReadAsGone) {
  GameObject& parent = scene().CreateObject("Parent");
  GameObject& child = scene().CreateObject("Child", &parent.transform());
  auto& recorder = child.AddComponent<Recorder>(journal, "child");
  Ref<GameObject> parentRef(parent);
  Ref<GameObject> childRef(child);
  Ref<Recorder> recorderRef(recorder);

  scene().Destroy(parent);
  EXPECT_TRUE(childRef) << "still there until the end of the frame";
  // The mark reaches the child as soon as its parent is destroyed, while the handles stay valid
  // until the frame ends.
  EXPECT_TRUE(child.isDestroying());
  Frames(1);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(recorderRef == nullptr);
  EXPECT_EQ(scene().objectCount(), 0u);

  // A new object in a recycled slot must not revive the old handle.
  scene().CreateObject("Newcomer");
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject& object = scene().CreateObject("Box");
  auto& recorder = object.AddComponent<Recorder>(journal, "box");
  scene().Destroy(recorder);
  // Lookups stop returning the component as soon as Destroy is called, before its last hooks have
  // run.
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  Frames(1, 0.0f);
  // It still plays out the frame in which it was destroyed.
  EXPECT_THAT(journal, ElementsAre("box.Awake", "box.OnEnable", "box.Start", "box.Update", "box.LateUpdate",
                                   "box.OnDisable", "box.OnDestroy"));
  EXPECT_TRUE(object.components().empty());
}

class Spawner : public Component {
 public:
  explicit Spawner(std::vector<std::string>& journal) : journal_(&journal) {}
  void Update() override {
    // Spawning once keeps the second frame's journal down to the hooks of a single spawned object.
    if (spawned_) return;
    spawned_ = true;
    GameObject& spawned = scene().CreateObject("Spawned");
    spawned.AddComponent<Recorder>(*journal_, "spawned");
  }

 private:
  std::vector<std::string>* journal_;
  bool spawned_ = false;
};

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  scene().CreateObject("Spawner").AddComponent<Spawner>(journal);
  // Awake and OnEnable run during AddComponent, but the newcomer misses this frame's LateUpdate as
  // well as its Update, because Start has to come first and waits for the next frame.
  Frames(1, 0.0f);
  EXPECT_THAT(journal, ElementsAre("spawned.Awake", "spawned.OnEnable"));
  journal.clear();
  Frames(1, 0.0f);
  EXPECT_THAT(journal, ElementsAre("spawned.Start", "spawned.Update", "spawned.LateUpdate"));
}

TEST_F(LifecycleTest, OutOfRangeLayerIsLoggedAndClamped) {
  GameObject& object = scene().CreateObject("Crate");
  object.SetLayer(40);
  EXPECT_EQ(object.layer(), 31);
  object.SetLayer(-1);
  EXPECT_EQ(object.layer(), 0);
  // One entry comes from 40, clamped to 31, and one from -1, clamped to 0.
  EXPECT_EQ(Log::Count("is not in 0..31"), 2u);
}

struct Marker : Component {};
struct OtherMarker : Component {};

TEST_F(LifecycleTest, FindFirstObjectOfTypeSkipsInactiveAndKeepsCreationOrder) {
  // The inactive object is created first, so it would be the result if the search did not skip it.
  GameObject& hidden = scene().CreateObject("Hidden");
  hidden.AddComponent<Marker>();
  hidden.SetActive(false);
  GameObject& first = scene().CreateObject("First");
  auto& expected = first.AddComponent<Marker>();
  scene().CreateObject("Second").AddComponent<Marker>();
  EXPECT_EQ(scene().FindFirstObjectOfType<Marker>(), &expected);
  EXPECT_EQ(scene().FindFirstObjectOfType<OtherMarker>(), nullptr);
  EXPECT_EQ(scene().Find("First"), &first);
  EXPECT_EQ(scene().Find("Hidden"), nullptr);
}

}  // namespace
}  // namespace engine::testing
