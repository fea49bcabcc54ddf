#include "content/characters/figure_motion.h"

#include <string>

#include "engine/anim/animation_clip.h"

namespace content {
namespace {

constexpr float kWalkCycle = 0.9f;  // seconds per two steps
constexpr float kRunCycle = 0.62f;

using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::ConditionMode;

const char* const kArmJoints[] = {"LeftUpperArm",  "LeftLowerArm",  "LeftHand",
                                  "RightUpperArm", "RightLowerArm", "RightHand"};

// A looping clip keyed at evenly spaced times; `pose(phase)` gives each key at phase 0..1.
template <class Pose>
std::shared_ptr<AnimationClip> Cycle(const char* name, float length, int keys, Pose pose) {
  // Writes keys + 1 poses, so 8 keys give phases 0, 0.125 and so on up to 1. The last key at full
  // length repeats the first for a periodic pose, which closes the loop without a jump. `keys`
  // must be at least 1, as it is a divisor.
  auto clip = std::make_shared<AnimationClip>(name, length, true);
  for (int k = 0; k <= keys; ++k) pose(*clip, length * static_cast<float>(k) / keys, static_cast<float>(k) / keys);
  return clip;
}

// Legs and arms swing in opposition; `stride` and `arm` are the swing in degrees, `knee` the most
// the knee bends, `bob` how far the hips dip at each step, `lean` the forward lean of the spine.
std::shared_ptr<AnimationClip> Gait(const char* name, float length, float stride, float knee, float arm, float elbow,
                                    float bob, float lean) {
  // Walk at phase 0.25 has s = 1 and c = 0: the left thigh is at -28 degrees, the right at 28, the
  // left arm at 22, and both knees are straight. At phase 0 the thighs pass each other, the right
  // knee bends by the full 40 and the hips drop to 0.95 - 0.035 = 0.915.
  return Cycle(name, length, 8, [=](AnimationClip& clip, float t, float phase) {
    const float s = std::sin(phase * 6.2831853f);
    const float c = std::cos(phase * 6.2831853f);
    // The absolute value makes the hips dip twice per cycle, once for each leg.
    clip.Track("Hips").Move(t, {0, 0.95f - bob * std::abs(c), 0});
    clip.Track("Spine").Rotate(t, {lean, s * 4, 0});
    // Takes back half of the spine's lean and most of its twist, so the head stays steadier than
    // the body.
    clip.Track("Head").Rotate(t, {-lean * 0.5f, -s * 3, 0});
    clip.Track("LeftUpperLeg").Rotate(t, {-stride * s, 0, 0});
    clip.Track("RightUpperLeg").Rotate(t, {stride * s, 0, 0});
    // Clamping at 0 bends one knee at a time, each for its own half of the cycle, and keeps a knee
    // from bending backwards.
    clip.Track("LeftLowerLeg").Rotate(t, {knee * std::max(0.0f, -c), 0, 0});
    clip.Track("RightLowerLeg").Rotate(t, {knee * std::max(0.0f, c), 0, 0});
    clip.Track("LeftFoot").Rotate(t, {stride * 0.3f * s, 0, 0});
    clip.Track("RightFoot").Rotate(t, {-stride * 0.3f * s, 0, 0});
    clip.Track("LeftUpperArm").Rotate(t, {arm * s, 0, -6});
    clip.Track("RightUpperArm").Rotate(t, {-arm * s, 0, 6});
    clip.Track("LeftLowerArm").Rotate(t, {-elbow, 0, 0});
    clip.Track("RightLowerArm").Rotate(t, {-elbow, 0, 0});
  });
}

std::shared_ptr<AnimationClip> Idle() {
  return Cycle("Idle", 2.4f, 8, [](AnimationClip& clip, float t, float phase) {
    const float s = std::sin(phase * 6.2831853f);
    clip.Track("Hips").Move(t, {0, 0.95f - 0.012f * (1 + s), 0});
    clip.Track("Spine").Rotate(t, {2 + 1.5f * s, 0, 0});
    clip.Track("Head").Rotate(t, {-1.5f * s, 4 * std::sin(phase * 3.1415926f), 0});
    clip.Track("LeftUpperArm").Rotate(t, {2 * s, 0, -8 - 2 * s});
    clip.Track("RightUpperArm").Rotate(t, {-2 * s, 0, 8 + 2 * s});
    clip.Track("LeftLowerArm").Rotate(t, {-12, 0, 0});
    clip.Track("RightLowerArm").Rotate(t, {-12, 0, 0});
    for (const char* leg : {"LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg"})
      clip.Track(leg).Rotate(t, {0, 0, 0});
  });
}

// Down on one knee, both hands setting the charge on the ground in front.
std::shared_ptr<AnimationClip> Plant() {
  auto clip = std::make_shared<AnimationClip>("Plant", 0.6f, false);
  // Scales every joint by `depth`, from 0 for standing to 1 for kneeling. At 1 the hips are at
  // 0.57, and the left leg's pitches add up to -80 + 85 - 5 = 0, which keeps that foot level.
  const auto key = [&clip](float t, float depth) {
    clip->Track("Hips").Move(t, {0, 0.95f - 0.38f * depth, 0});
    clip->Track("Spine").Rotate(t, {35 * depth, 0, 0});
    clip->Track("Head").Rotate(t, {10 * depth, 0, 0});
    clip->Track("LeftUpperLeg").Rotate(t, {-80 * depth, 0, 0});
    clip->Track("LeftLowerLeg").Rotate(t, {85 * depth, 0, 0});
    clip->Track("RightUpperLeg").Rotate(t, {10 * depth, 0, 0});
    clip->Track("RightLowerLeg").Rotate(t, {100 * depth, 0, 0});
    clip->Track("LeftFoot").Rotate(t, {-5 * depth, 0, 0});
    clip->Track("RightFoot").Rotate(t, {-60 * depth, 0, 0});
    clip->Track("LeftUpperArm").Rotate(t, {-55 * depth, 0, -8 + 10 * depth});
    clip->Track("RightUpperArm").Rotate(t, {-55 * depth, 0, 8 - 10 * depth});
    clip->Track("LeftLowerArm").Rotate(t, {-20 * depth, 0, 0});
    clip->Track("RightLowerArm").Rotate(t, {-20 * depth, 0, 0});
  };
  key(0, 0);
  key(0.35f, 1);
  // Repeats the kneeling pose, so the figure stays down from 0.35 to the end of the clip.
  key(0.6f, 1);
  return clip;
}

// Hands on the shoulder straps of the stack on the back.
std::shared_ptr<AnimationClip> Carry() {
  auto clip = std::make_shared<AnimationClip>("Carry", 1, true);
  // One key at time 0 is enough for a pose that doesn't move.
  clip->Track("LeftUpperArm").Rotate(0, {-25, 0, -22});
  clip->Track("RightUpperArm").Rotate(0, {-25, 0, 22});
  clip->Track("LeftLowerArm").Rotate(0, {-125, 0, 15});
  clip->Track("RightLowerArm").Rotate(0, {-125, 0, -15});
  clip->Track("LeftHand").Rotate(0, {0, 0, 0});
  clip->Track("RightHand").Rotate(0, {0, 0, 0});
  return clip;
}

// Both hands forward on the collector's nozzle, the right hand at the grip.
std::shared_ptr<AnimationClip> HoldCollector() {
  auto clip = std::make_shared<AnimationClip>("HoldCollector", 1, true);
  clip->Track("LeftUpperArm").Rotate(0, {-50, 22, 0});
  clip->Track("RightUpperArm").Rotate(0, {-38, -12, 0});
  clip->Track("LeftLowerArm").Rotate(0, {-35, 0, 0});
  clip->Track("RightLowerArm").Rotate(0, {-45, 0, 0});
  clip->Track("LeftHand").Rotate(0, {0, 0, 0});
  clip->Track("RightHand").Rotate(0, {0, 0, 0});
  return clip;
}

std::shared_ptr<engine::AnimatorController> Build() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddBool("Moving").AddFloat("Horizontal").AddFloat("Vertical").AddFloat("MoveSpeed", 1);
  controller->AddInt("Action").AddInt("TriggerNumber").AddTrigger("Trigger").AddInt("Attack").AddInt("Weapon");
  controller->AddClip(Idle());
  controller->AddClip(Gait("Walk", kWalkCycle, 28, 40, 22, 18, 0.035f, 3));
  controller->AddClip(Gait("Run", kRunCycle, 45, 75, 40, 70, 0.07f, 12));
  controller->AddClip(Plant());
  controller->AddClip(Carry());
  controller->AddClip(HoldCollector());
  controller->fallbackClip = "Idle";

  const AnimatorCondition trigger{"Trigger", ConditionMode::If, 0};
  auto number = [](int value) {
    return AnimatorCondition{"TriggerNumber", ConditionMode::Equals, static_cast<float>(value)};
  };
  auto action = [](int value) { return AnimatorCondition{"Action", ConditionMode::Equals, static_cast<float>(value)}; };

  engine::AnimatorLayer& base = controller->AddLayer("Base");
  base.AddBlendState("Idle", "Vertical", {{0, "Idle"}, {0.5f, "Walk"}, {1, "Run"}}).speedParameter = "MoveSpeed";
  base.AddState("Planting", "Plant");
  base.AddAnyStateTransition("Planting", {trigger, number(3), action(1)}, 0.12f);
  base.AddAnyStateTransition("Idle", {trigger, number(3), action(0)}, 0.2f);
  base.AddAnyStateTransition("Idle", {trigger, number(1)}, 0.2f);
  base.AddTransition("Planting", "Idle", {{"Moving", ConditionMode::If, 0}}, 0.15f);

  for (const char* name : {"Carry", "Collector"}) {
    engine::AnimatorLayer& layer = controller->AddLayer(name, 0);
    layer.mask.assign(std::begin(kArmJoints), std::end(kArmJoints));
    layer.AddState(name, std::string(name) == "Carry" ? "Carry" : "HoldCollector");
  }
  return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> FigureAnimatorController() {
  // Built on the first call and then shared by all callers, so it is const: a change would reach
  // every figure that uses it.
  static const std::shared_ptr<const engine::AnimatorController> controller = Build();
  return controller;
}

}  // namespace content
