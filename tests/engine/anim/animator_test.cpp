#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/two_bone_ik.h"
#include "engine/core/game_object.h"
#include "engine/math/rotation.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine::testing {
namespace {

// A body with one arm: Root > Shoulder > Elbow > Hand, each bone one unit long along +x.
class AnimatorTest : public EngineTest {
 protected:
  // Positions are local to the parent, so at rest the shoulder is at (0, 2, 0), the elbow at (1,
  // 2, 0), the hand at (2, 2, 0) and the head at (0, 3, 0). The expected values of the IK tests
  // rest on these numbers.
  AnimatorTest() : root(scene().CreateObject("Root")) {
    GameObject& shoulder = scene().CreateObject("Shoulder", &root.transform());
    shoulder.transform().SetLocalPosition({0, 2, 0});
    GameObject& elbow = scene().CreateObject("Elbow", &shoulder.transform());
    elbow.transform().SetLocalPosition({1, 0, 0});
    GameObject& hand = scene().CreateObject("Hand", &elbow.transform());
    hand.transform().SetLocalPosition({1, 0, 0});
    GameObject& head = scene().CreateObject("Head", &root.transform());
    head.transform().SetLocalPosition({0, 3, 0});
    animator = &root.AddComponent<Animator>();
    // The list is positional, so the order of the names matters. No object is called "None"; those
    // entries stand for bones this body lacks.
    animator->SetHumanBones({"Head", "Shoulder", "Elbow", "Hand", "None", "None", "None"});
  }

  // A clip holding the shoulder at a yaw, the same the whole time.
  static std::shared_ptr<AnimationClip> Hold(const char* name, float yaw, float length = 1, bool loop = true) {
    // Two equal keys, at the start and at the end, make the pose independent of the time within
    // the clip, so tests need not care how far it has played.
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->Track("Shoulder").Rotate(0, {0, yaw, 0}).Rotate(length, {0, yaw, 0});
    return clip;
  }
  // Turns +z by the shoulder's local rotation and measures the angle in the xz plane. A yaw of 90
  // takes (0, 0, 1) to (1, 0, 0), and atan2(1, 0) gives 90 again. Results lie within -180 to 180
  // degrees.
  float ShoulderYaw() {
    const glm::vec3 f = scene().Find("Shoulder")->transform().localRotation() * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
  }
  Transform& Joint(const char* name) { return scene().Find(name)->transform(); }

  GameObject& root;
  Animator* animator;
};

// Each call makes a new controller with parameters but no clips or layers; the test adds those
// before SetController.
std::shared_ptr<AnimatorController> Locomotion() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddFloat("Vertical").AddInt("TriggerNumber").AddTrigger("Trigger").AddBool("Moving");
  return controller;
}

TEST_F(AnimatorTest, TriggerFiresItsTransitionOnce) {
  auto controller = Locomotion();
  controller->AddClip(Hold("Idle", 0));
  controller->AddClip(Hold("Wave", 90, 0.5f, false));
  AnimatorLayer& layer = controller->AddLayer("Base");
  layer.AddState("Idle", "Idle");
  layer.AddState("Wave", "Wave");
  // Both conditions must hold together: the trigger alone, with TriggerNumber at 1, must not start
  // Wave. The final 0 leaves no blend, which is why the yaw is already 90 after a single Evaluate.
  layer.AddAnyStateTransition("Wave", {{"Trigger", ConditionMode::If}, {"TriggerNumber", ConditionMode::Equals, 2}}, 0);
  layer.AddTransition("Wave", "Idle", {}, 0);  // at the clip's end
  animator->SetController(controller);

  animator->SetInteger("TriggerNumber", 1);
  animator->SetTrigger("Trigger");
  animator->Evaluate(0.1f);
  EXPECT_EQ(animator->GetCurrentStateName(0), "Idle") << "the number names another transition";
  EXPECT_TRUE(animator->GetBool("Trigger")) << "an unused trigger stays set";

  animator->ResetTrigger("Trigger");
  animator->SetInteger("TriggerNumber", 2);
  animator->SetTrigger("Trigger");
  animator->Evaluate(0.1f);
  EXPECT_EQ(animator->GetCurrentStateName(0), "Wave");
  EXPECT_FALSE(animator->GetBool("Trigger")) << "the transition consumed it";
  EXPECT_NEAR(ShoulderYaw(), 90, 0.01f);

  // Twenty steps of 0.1 make 2 s, well past the 0.5 s of Wave. TriggerNumber is still 2, so a
  // trigger left set could start Wave again from Idle.
  for (int i = 0; i < 20; ++i) animator->Evaluate(0.1f);
  EXPECT_EQ(animator->GetCurrentStateName(0), "Idle") << "back after the wave's end, and not again";
  EXPECT_NEAR(ShoulderYaw(), 0, 0.01f);
}

// Idle (one second) leaves for Wave on the trigger, once its exit time is reached; steps of 1/8 s.
TEST_F(AnimatorTest, AnExitTimeBelowOneComesRoundInEveryLoopOfALoopingState) {
  struct Case {
    float exitTime;
    bool loop;
    float triggerAt;  // normalised time of Idle when the trigger is set
    float leavesAt;   // normalised time of Idle when Wave takes over
  };
  for (const Case& c :
       {Case{0.5f, true, 0.25f, 0.5f}, Case{0.5f, true, 2.25f, 2.5f}, Case{0.5f, true, 2.75f, 2.75f},
        Case{0.9f, true, 2.25f, 3.0f},  // no step lands on 2.9 to 3: the one passing 2.9 counts
        Case{0.5f, false, 2.25f, 2.25f}, Case{1.5f, true, 0.25f, 1.5f}, Case{1.5f, true, 2.25f, 2.25f}}) {
    SCOPED_TRACE(::testing::Message() << "exit " << c.exitTime << (c.loop ? " looping" : " held") << " trigger at "
                                      << c.triggerAt);
    auto controller = Locomotion();
    controller->AddClip(Hold("Idle", 0, 1, c.loop));
    controller->AddClip(Hold("Wave", 90));
    AnimatorLayer& layer = controller->AddLayer("Base");
    layer.AddState("Idle", "Idle");
    layer.AddState("Wave", "Wave");
    layer.AddTransition("Idle", "Wave", {{"Trigger", ConditionMode::If}}, 0).exitTime = c.exitTime;
    animator->SetController(controller);

    float leftAt = -1;
    for (int step = 0; step < 40 && leftAt < 0; ++step) {
      const float time = animator->GetCurrentNormalizedTime(0);
      if (time == c.triggerAt) animator->SetTrigger("Trigger");
      animator->Evaluate(0.125f);
      if (animator->GetCurrentStateName(0) == "Wave") leftAt = time;
    }
    EXPECT_EQ(leftAt, c.leavesAt);
  }
}

TEST_F(AnimatorTest, BlendOnVerticalWeighsTheNeighbouringMotions) {
  const BlendTree1D tree{"Vertical", {{0, "Idle"}, {0.5f, "Walk"}, {1, "Run"}}};
  struct Case {
    float vertical;
    std::array<float, 3> weights;
  };
  for (const Case& c : {Case{-1, {1, 0, 0}}, Case{0, {1, 0, 0}}, Case{0.25f, {0.5f, 0.5f, 0}}, Case{0.5f, {0, 1, 0}},
                        Case{0.8f, {0, 0.4f, 0.6f}}, Case{3, {0, 0, 1}}}) {
    std::array<float, 3> weights{};
    tree.Weights(c.vertical, weights);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(weights[i], c.weights[i], 1e-5f) << "Vertical " << c.vertical << " entry " << i;
  }

  auto controller = Locomotion();
  controller->AddClip(Hold("Idle", 0));
  controller->AddClip(Hold("Walk", 40));
  controller->AddClip(Hold("Run", 80));
  controller->AddLayer("Base").AddBlendState("Idle", "Vertical", tree.entries);
  animator->SetController(controller);
  animator->SetFloat("Vertical", 0.25f);
  animator->Evaluate(0.02f);
  EXPECT_NEAR(ShoulderYaw(), 20, 0.05f);
  animator->SetFloat("Vertical", 0.75f);
  animator->Evaluate(0.02f);
  EXPECT_NEAR(ShoulderYaw(), 60, 0.05f);
}

// The figure's stride keeps to the ground by playing its clips at the pace the motor reached.
TEST_F(AnimatorTest, ASpeedParameterScalesThePlaybackNeverBackwards) {
  auto controller = Locomotion();
  controller->AddFloat("MoveSpeed", 1);
  controller->AddClip(Hold("Walk", 0, 2));
  controller->AddLayer("Base").AddState("Walk", "Walk").speed = 0.5f;
  controller->layers[0].states[0].speedParameter = "MoveSpeed";
  for (const auto& [pace, advance] :
       {std::pair{1.0f, 0.125f}, std::pair{3.0f, 0.375f}, std::pair{0.0f, 0.0f}, std::pair{-2.0f, 0.0f}}) {
    animator->SetController(controller);
    animator->SetFloat("MoveSpeed", pace);
    animator->Evaluate(0.5f);
    EXPECT_NEAR(animator->GetCurrentNormalizedTime(0), advance, 1e-5f) << "MoveSpeed " << pace;
  }
}

TEST_F(AnimatorTest, ADampedParameterEasesAlikeAtEveryFrameRate) {
  auto controller = Locomotion();
  controller->AddLayer("Base");
  animator->SetController(controller);
  struct Case {
    float dampTime;
    float after;  // Vertical after a fifth of a second towards 1 from 0
  };
  for (const Case& c : {Case{0.1f, 1 - std::exp(-2.0f)}, Case{0.2f, 1 - std::exp(-1.0f)}, Case{0, 1}}) {
    for (const int fps : {20, 60, 240}) {
      animator->SetFloat("Vertical", 0);
      const int frames = fps / 5;
      for (int i = 0; i < frames; ++i) animator->SetFloat("Vertical", 1, c.dampTime, 1.0f / static_cast<float>(fps));
      EXPECT_NEAR(animator->GetFloat("Vertical"), c.after, 0.01f) << "damp " << c.dampTime << " at " << fps << " fps";
    }
  }
  animator->SetFloat("Vertical", 0.5f, 0.1f, 0);
  EXPECT_EQ(animator->GetFloat("Vertical"), 1) << "no time passed, nothing changes";
}

TEST_F(AnimatorTest, LayerMixesItsMaskedJointsByItsWeight) {
  auto controller = Locomotion();
  controller->AddClip(Hold("Idle", 0));
  auto carry = std::make_shared<AnimationClip>("Carry", 1);
  carry->Track("Shoulder").Rotate(0, {0, 60, 0});
  // The head has a track as well, so that its staying still later proves the mask and not merely a
  // lack of animation.
  carry->Track("Head").Rotate(0, {0, 60, 0});
  controller->AddClip(carry);
  controller->AddLayer("Base").AddState("Idle", "Idle");
  AnimatorLayer& upper = controller->AddLayer("Carry", 0);
  upper.mask = {"Shoulder"};
  upper.AddState("Carry", "Carry");
  animator->SetController(controller);

  animator->Evaluate(0.02f);
  EXPECT_NEAR(ShoulderYaw(), 0, 0.01f) << "weight 0";
  // Half the weight mixes the base yaw 0 with the carried 60 into 30. The layer was added with
  // weight 0, so until this call it leaves the pose alone.
  animator->SetLayerWeight(animator->GetLayerIndex("Carry"), 0.5f);
  animator->Evaluate(0.02f);
  EXPECT_NEAR(ShoulderYaw(), 30, 0.05f);
  EXPECT_NEAR(engine::Angle(Joint("Head").localRotation(), glm::quat(1, 0, 0, 0)), 0, 0.01f) << "outside the mask";
}

TEST_F(AnimatorTest, MissingClipFallsBackAndIsLogged) {
  auto controller = Locomotion();
  controller->AddClip(Hold("Idle", 10));
  AnimatorLayer& layer = controller->AddLayer("Base");
  layer.AddState("Idle", "Idle");
  layer.AddState("Dance", "Dance");
  animator->SetController(controller);
  // The message is there as soon as the controller is set, before the state is ever played.
  EXPECT_TRUE(Log::Contains("state \"Dance\" has no clip \"Dance\", playing \"Idle\" instead"));
  animator->Play("Dance");
  animator->Evaluate(0.02f);
  EXPECT_EQ(animator->GetCurrentStateName(0), "Dance");
  // Idle holds a yaw of 10 rather than 0 so that playing its clip can be told from leaving the
  // shoulder untouched. The state keeps its own name even though it borrows the clip.
  EXPECT_NEAR(ShoulderYaw(), 10, 0.01f);
}

TEST_F(AnimatorTest, UnknownParameterIsLoggedOnceAndIgnored) {
  auto controller = Locomotion();
  controller->AddClip(Hold("Idle", 0));
  controller->AddLayer("Base").AddState("Idle", "Idle");
  animator->SetController(controller);
  // Clearing the history first makes the count below cover only these three calls.
  Log::ClearHistory();
  for (int i = 0; i < 3; ++i) animator->SetFloat("Speed", 2);
  EXPECT_EQ(Log::Count("no parameter with hash"), 1u);
  EXPECT_FALSE(animator->HasParameter("Speed"));
  EXPECT_EQ(animator->GetFloat("Speed"), 0);
}

struct IKCase {
  const char* name;
  glm::vec3 target;
  // Whether the target is within 2 units of the shoulder, the length of both bones together.
  bool reachable;
};

TEST_F(AnimatorTest, TwoBoneIKReachesWithoutStretching) {
  for (const IKCase& c :
       {IKCase{"bent forward", {1.2f, 2.5f, 0.6f}, true}, IKCase{"close in", {0.3f, 2.4f, 0.2f}, true},
        IKCase{"straight", {0, 2, 2}, true}, IKCase{"too far", {0, 5, 3}, false}}) {
    Joint("Shoulder").SetLocalRotation(glm::quat(1, 0, 0, 0));
    Joint("Elbow").SetLocalRotation(glm::quat(1, 0, 0, 0));
    SolveTwoBoneIK(Joint("Shoulder"), Joint("Elbow"), Joint("Hand"), c.target, {0, -1, 0}, 1);
    const glm::vec3 a = Joint("Shoulder").position();
    const glm::vec3 b = Joint("Elbow").position();
    const glm::vec3 h = Joint("Hand").position();
    EXPECT_NEAR(glm::length(b - a), 1, 1e-4f) << c.name;
    EXPECT_NEAR(glm::length(h - b), 1, 1e-4f) << c.name;
    if (c.reachable) {
      EXPECT_LT(glm::length(h - c.target), 2e-3f) << c.name;
    } else {
      EXPECT_NEAR(glm::length(h - a), 2, 1e-3f) << c.name << ": straight";
      EXPECT_GT(glm::dot(glm::normalize(h - a), glm::normalize(c.target - a)), 0.9999f) << c.name << ": towards it";
    }
  }
}

TEST_F(AnimatorTest, HandGoalWeightAndLookAt) {
  auto controller = Locomotion();
  controller->AddClip(Hold("Idle", 0));
  controller->AddLayer("Base").AddState("Idle", "Idle");
  animator->SetController(controller);
  // About 1.37 units from the shoulder, so within reach; at full weight the hand must arrive
  // there.
  const glm::vec3 target{0.5f, 2.8f, 1.0f};
  animator->SetIKPosition(AvatarIKGoal::LeftHand, target);
  animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0);
  animator->Evaluate(0.02f);
  EXPECT_NEAR(glm::length(Joint("Hand").position() - glm::vec3(2, 2, 0)), 0, 1e-4f) << "weight 0 leaves the pose";
  animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
  animator->Evaluate(0.02f);
  EXPECT_LT(glm::length(Joint("Hand").position() - target), 2e-3f);

  animator->SetLookAtPosition({3, 3, 3});
  animator->SetLookAtWeight(1);
  animator->Evaluate(0.02f);
  const glm::vec3 gaze = Joint("Head").forward();
  // The head is at (0, 3, 0) and the point at its own height, so the direction (3, 0, 3) has no
  // pitch and normalizes to the same vector as (1, 0, 1).
  EXPECT_GT(glm::dot(gaze, glm::normalize(glm::vec3(1, 0, 1))), 0.999f);
}

}  // namespace
}  // namespace engine::testing
