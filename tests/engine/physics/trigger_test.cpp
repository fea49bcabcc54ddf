#include <gmock/gmock.h>

#include <functional>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "<object>.<Event>:<other object>" for every trigger callback its object receives.
class TriggerLog : public Component {
 public:
  // Keeps a pointer to the caller's journal, which must outlive this component.
  explicit TriggerLog(std::vector<std::string>& journal) : journal_(&journal) {}
  void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
  void OnTriggerStay(Collider& other) override {
    Note("Stay", other);
    // Runs after the note, so a hook that switches things off leaves its effects behind the Stay
    // entry.
    if (onStay) onStay(other);
  }
  void OnTriggerExit(Collider& other) override { Note("Exit", other); }
  std::function<void(Collider&)> onStay;

 private:
  void Note(const char* event, Collider& other) {
    journal_->push_back(gameObject().name() + "." + event + ":" + other.gameObject().name());
  }
  std::vector<std::string>* journal_;
};

// A static trigger zone and a static visitor without rigid bodies, moved by its transform.
class TriggerTest : public PhysicsTest {
 protected:
  // The zone covers -1..1 on each axis. Members are initialized in the order declared below, so
  // both colliders exist before the logs are added to their objects.
  TriggerTest()
      : zone(Box("Zone", {0, 0, 0}, glm::vec3(2))),
        visitor(Sphere("Visitor", {5, 0, 0})),
        zoneLog(zone.gameObject().AddComponent<TriggerLog>(journal)),
        visitorLog(visitor.gameObject().AddComponent<TriggerLog>(journal)) {
    zone.SetIsTrigger(true);
  }
  void StepInside() {
    visitor.transform().SetPosition({0.5f, 0, 0});
    Steps(1);
  }

  BoxCollider& zone;
  SphereCollider& visitor;
  TriggerLog& zoneLog;
  TriggerLog& visitorLog;
};

TEST_F(TriggerTest, EnterOnceStayEveryStepExitOnLeaving) {
  Steps(2);
  EXPECT_THAT(journal, IsEmpty());
  StepInside();
  EXPECT_THAT(journal,
              ElementsAre("Zone.Enter:Visitor", "Visitor.Enter:Zone", "Zone.Stay:Visitor", "Visitor.Stay:Zone"));
  journal.clear();
  Steps(2);
  EXPECT_THAT(journal, ElementsAre("Zone.Stay:Visitor", "Visitor.Stay:Zone", "Zone.Stay:Visitor", "Visitor.Stay:Zone"));
  journal.clear();
  visitor.transform().SetPosition({5, 0, 0});
  Steps(2);
  EXPECT_THAT(journal, ElementsAre("Zone.Exit:Visitor", "Visitor.Exit:Zone"));
}

TEST_F(TriggerTest, NoStepNoCallbacks) {
  visitor.transform().SetPosition({0.5f, 0, 0});
  Frames(1, 0.01f);  // half a fixed step
  EXPECT_THAT(journal, IsEmpty());
  Frames(1, 0.01f);
  EXPECT_THAT(journal,
              ElementsAre("Zone.Enter:Visitor", "Visitor.Enter:Zone", "Zone.Stay:Visitor", "Visitor.Stay:Zone"));
}

TEST_F(TriggerTest, DynamicBodyFallingThroughAZoneEntersAndLeaves) {
  visitor.transform().SetPosition({0, 4, 0});
  visitor.gameObject().AddComponent<Rigidbody>();
  // With no ground, the visitor touches the zone from y = 1.5 down to -1.5, roughly steps 36 to
  // 53, and is gone well before step 100.
  Steps(100);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone.Enter:Visitor"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone.Exit:Visitor"), 1);
  EXPECT_GT(std::count(journal.begin(), journal.end(), "Zone.Stay:Visitor"), 2);
}

struct Ending {
  friend void PrintTo(const Ending& c, std::ostream* out) { *out << c.name; }
  const char* name;
  std::function<void(Scene&, Collider& zone, Collider& visitor)> end;
};

class TriggerEndingTest : public TriggerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TriggerEndingTest, OverlapEndsWithAnExitAtOnce) {
  StepInside();
  journal.clear();
  GetParam().end(scene(), zone, visitor);
  Frames(1, 0.0f);  // destroys happen at the end of the frame
  Steps(3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone.Exit:Visitor"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone.Stay:Visitor"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerEndingTest,
    ::testing::Values(
        Ending{"VisitorDisabled", [](Scene&, Collider&, Collider& visitor) { visitor.SetEnabled(false); }},
        Ending{"VisitorDeactivated",
               [](Scene&, Collider&, Collider& visitor) { visitor.gameObject().SetActive(false); }},
        Ending{"VisitorDestroyed",
               [](Scene& scene, Collider&, Collider& visitor) { scene.Destroy(visitor.gameObject()); }},
        Ending{"ZoneDisabled", [](Scene&, Collider& zone, Collider&) { zone.SetEnabled(false); }},
        Ending{"ZoneDeactivated", [](Scene&, Collider& zone, Collider&) { zone.gameObject().SetActive(false); }},
        Ending{"ZoneStopsBeingATrigger", [](Scene&, Collider& zone, Collider&) { zone.SetIsTrigger(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, ReenablingStartsANewOverlap) {
  StepInside();
  visitor.gameObject().SetActive(false);
  visitor.gameObject().SetActive(true);
  journal.clear();
  Steps(1);
  EXPECT_THAT(journal,
              ElementsAre("Zone.Enter:Visitor", "Visitor.Enter:Zone", "Zone.Stay:Visitor", "Visitor.Stay:Zone"));
}

TEST_F(TriggerTest, DestroyedVisitorIsToldNothingButTheZoneHearsTheExit) {
  StepInside();
  journal.clear();
  scene().Destroy(visitor.gameObject());
  Frames(1, 0.0f);
  EXPECT_THAT(journal, ElementsAre("Zone.Exit:Visitor"));
}

TEST_F(TriggerTest, CallbackThatSwitchesTheOtherColliderOffEndsTheOverlapCleanly) {
  zoneLog.onStay = [](Collider& other) { other.gameObject().SetActive(false); };
  StepInside();
  EXPECT_THAT(journal, ElementsAre("Zone.Enter:Visitor", "Visitor.Enter:Zone", "Zone.Stay:Visitor", "Zone.Exit:Visitor",
                                   "Visitor.Exit:Zone"));
  journal.clear();
  Steps(2);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TriggerTest, IgnoredLayersNeverMeet) {
  zone.gameObject().SetLayer(13);
  visitor.gameObject().SetLayer(14);
  world.IgnoreLayerCollision(13, 14);
  StepInside();
  EXPECT_THAT(journal, IsEmpty());
  world.IgnoreLayerCollision(13, 14, false);
  Steps(1);
  EXPECT_THAT(journal,
              ElementsAre("Zone.Enter:Visitor", "Visitor.Enter:Zone", "Zone.Stay:Visitor", "Visitor.Stay:Zone"));
}

// Both stay within each other's bounds while the overlap changes: the answer of the last step
// must not be kept once either of them moved or grew.
TEST_F(TriggerTest, MovingOrGrowingWithinTheBoundsChangesTheOverlap) {
  zone.transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
  visitor.SetRadius(0.2f);
  StepInside();
  journal.clear();
  visitor.transform().SetPosition({1.3f, 0, 1.3f});  // in the corner of the zone's bounds, outside it
  Steps(2);
  EXPECT_THAT(journal, ElementsAre("Zone.Exit:Visitor", "Visitor.Exit:Zone"));
  journal.clear();
  zone.transform().SetLocalScale(glm::vec3(2));
  Steps(1);
  EXPECT_THAT(journal,
              ElementsAre("Zone.Enter:Visitor", "Visitor.Enter:Zone", "Zone.Stay:Visitor", "Visitor.Stay:Zone"));
}

}  // namespace
}  // namespace engine::testing
