#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/two_bone_ik.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"

namespace engine {
namespace {

// Gives the name getters something lasting to return by reference when the layer is out of range.
const std::string kNoState;

// Searches depth first, starting with the root itself. When names repeat, the first match in child
// order wins.
Transform* FindInHierarchy(Transform& root, std::string_view name) {
  if (root.gameObject().name() == name) return &root;
  for (int i = 0; i < root.childCount(); ++i) {
    if (Transform* found = FindInHierarchy(*root.GetChild(i), name)) return found;
  }
  return nullptr;
}

// Mixes `from` towards `to` by t for the joints `drives` marks (all when it is empty).
void MixPose(Pose& from, const Pose& to, float t, const std::vector<std::uint8_t>& drives) {
  for (std::size_t j = 0; j < from.size(); ++j) {
    if (!drives.empty() && !drives[j]) continue;
    from.rotations[j] = Slerp(from.rotations[j], to.rotations[j], t);
    from.positions[j] = glm::mix(from.positions[j], to.positions[j], t);
  }
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

void Animator::SetHumanBones(HumanBones bones) {
  bones_ = std::move(bones);
  // Without a controller the bones are only stored; SetController binds them later through Rebind.
  if (controller_) Rebind();
}

// Starts over from the controller: parameters return to their defaults and layers to their default
// states and weights. The order matters, because BindState looks up blend parameters in
// parameters_, and the masks and layer poses below take their size from the joints found by
// BindJoints.
void Animator::Rebind() {
  joints_.clear();
  jointNames_.clear();
  trackJoints_.clear();
  layers_.clear();
  parameters_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) {
    parameters_.push_back({StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  BindJoints();
  for (const AnimatorLayer& layer : controller_->layers) {
    LayerRuntime runtime;
    runtime.weight = layer.defaultWeight;
    // Keeps the index inside the list: 5 in a layer of three states becomes 2, and a layer without
    // states gets 0, which StepLayer never uses because it returns first.
    runtime.state = std::clamp(layer.defaultState, 0, std::max(0, static_cast<int>(layer.states.size()) - 1));
    for (const AnimatorState& state : layer.states) runtime.states.push_back(BindState(state));
    if (!layer.mask.empty()) {
      // The flags are made only for a layer with a mask, because MixPose reads an empty list as
      // every joint. Mask names that match no joint are skipped.
      runtime.drives.assign(joints_.size(), 0);
      for (const std::string& joint : layer.mask) {
        const auto at = std::find(jointNames_.begin(), jointNames_.end(), joint);
        if (at != jointNames_.end()) runtime.drives[static_cast<std::size_t>(at - jointNames_.begin())] = 1;
      }
    }
    runtime.pose = restPose_;
    layers_.push_back(std::move(runtime));
  }
  finalPose_ = restPose_;
  scratch_ = restPose_;
  fadeScratch_ = restPose_;
}

// Hands out a stable index per name, adding the joint on first request so that clips sharing a
// joint share its slot. A name missing from the hierarchy gives -1, which AnimationClip::Sample
// skips.
int Animator::JointIndex(std::string_view name) {
  const auto at = std::find(jointNames_.begin(), jointNames_.end(), name);
  if (at != jointNames_.end()) return static_cast<int>(at - jointNames_.begin());
  Transform* joint = FindInHierarchy(transform(), name);
  if (!joint) return -1;
  joints_.push_back(joint);
  jointNames_.emplace_back(name);
  return static_cast<int>(joints_.size()) - 1;
}

void Animator::BindJoints() {
  for (const auto& clip : controller_->clips) {
    std::vector<int> joints;
    if (clip) {
      for (const JointTrack& track : clip->tracks()) joints.push_back(JointIndex(track.joint));
    }
    // A null clip still gets an empty entry, because trackJoints_ is indexed by clip number.
    trackJoints_.push_back(std::move(joints));
  }
  // Mask joints are added even if no clip keys them, so that Rebind finds them when it sets the
  // flags.
  for (const AnimatorLayer& layer : controller_->layers) {
    for (const std::string& joint : layer.mask) JointIndex(joint);
  }
  auto limb = [this](const std::string& upper, const std::string& middle, const std::string& end) {
    return LimbJoints{FindInHierarchy(transform(), upper), FindInHierarchy(transform(), middle),
                      FindInHierarchy(transform(), end)};
  };
  leftArm_ = limb(bones_.leftUpperArm, bones_.leftLowerArm, bones_.leftHand);
  rightArm_ = limb(bones_.rightUpperArm, bones_.rightLowerArm, bones_.rightHand);
  head_ = FindInHierarchy(transform(), bones_.head);
  // Captured once the joint list is complete, so the pose has one entry per joint. The values are
  // read from the transforms as they stand at this moment, so a rebind in mid-motion takes the
  // current pose as rest.
  restPose_.rotations.clear();
  restPose_.positions.clear();
  for (Transform* joint : joints_) {
    restPose_.rotations.push_back(joint->localRotation());
    restPose_.positions.push_back(joint->localPosition());
  }
}

// Looks for the named clip, then for the controller's fallback clip. If the controller names no
// fallback, the first clip is used; -1 means there is nothing to play.
int Animator::ClipIndexOrFallback(std::string_view clip, std::string_view state) {
  const auto& clips = controller_->clips;
  auto index = [&clips](std::string_view name) {
    for (std::size_t i = 0; i < clips.size(); ++i) {
      if (clips[i] && clips[i]->name() == name) return static_cast<int>(i);
    }
    return -1;
  };
  if (const int found = index(clip); found >= 0) return found;
  const int fallback = controller_->fallbackClip.empty() ? (clips.empty() ? -1 : 0) : index(controller_->fallbackClip);
  Log::Warning("Animator : Bind : state \"{}\" has no clip \"{}\", playing \"{}\" instead", state, clip,
               fallback >= 0 ? clips[static_cast<std::size_t>(fallback)]->name() : std::string("nothing"));
  return fallback;
}

int Animator::ParameterIndex(std::string_view name) const {
  const int id = StringToHash(name);
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

Animator::BoundState Animator::BindState(const AnimatorState& state) {
  BoundState bound;
  bound.description = &state;
  if (!state.speedParameter.empty()) {
    bound.speedParameter = ParameterIndex(state.speedParameter);
    if (bound.speedParameter < 0) {
      Log::Warning("Animator : Bind : state \"{}\" takes its speed from an unknown parameter \"{}\"", state.name,
                   state.speedParameter);
    }
  }
  auto add = [&bound](int clip) {
    if (clip >= 0 && bound.clipCount < static_cast<int>(kMaxBlendEntries)) bound.clips[bound.clipCount++] = clip;
  };
  if (state.blend.entries.empty()) {
    add(ClipIndexOrFallback(state.clip, state.name));
    return bound;
  }
  for (const BlendTree1D::Entry& entry : state.blend.entries) add(ClipIndexOrFallback(entry.clip, state.name));
  bound.blendParameter = ParameterIndex(state.blend.parameter);
  if (bound.blendParameter < 0) {
    Log::Warning("Animator : Bind : state \"{}\" blends on an unknown parameter \"{}\"", state.name,
                 state.blend.parameter);
  }
  return bound;
}

// Knows only joints that a clip track or a layer mask has bound; for others it gives null even if
// they exist in the hierarchy.
Transform* Animator::FindJoint(std::string_view name) const {
  const auto at = std::find(jointNames_.begin(), jointNames_.end(), name);
  return at != jointNames_.end() ? joints_[static_cast<std::size_t>(at - jointNames_.begin())] : nullptr;
}

// --- Parameters ---

Animator::ParameterValue* Animator::Parameter(int id) {
  for (ParameterValue& p : parameters_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

const Animator::ParameterValue* Animator::Parameter(int id) const { return const_cast<Animator*>(this)->Parameter(id); }

void Animator::ReportUnknown(int id) const {
  // Warns once per hash, so a setter called every frame does not flood the log.
  if (!controller_ || std::find(reportedUnknown_.begin(), reportedUnknown_.end(), id) != reportedUnknown_.end()) return;
  reportedUnknown_.push_back(id);
  Log::Warning("Animator : Parameter : no parameter with hash {} in this controller", id);
}

Animator::ParameterValue* Animator::ParameterForWrite(int id) {
  ParameterValue* p = Parameter(id);
  if (!p) ReportUnknown(id);
  return p;
}

void Animator::SetFloat(int id, float value) {
  if (ParameterValue* p = ParameterForWrite(id)) p->floatValue = value;
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
  ParameterValue* p = ParameterForWrite(id);
  if (!p) return;
  // An exponential approach: the same share of the way is left after the same time, whatever the frame rate.
  const float share = dampTime > 0 ? 1 - std::exp(-std::max(0.0f, deltaTime) / dampTime) : 1.0f;
  p->floatValue += (value - p->floatValue) * share;
}
void Animator::SetInteger(int id, int value) {
  if (ParameterValue* p = ParameterForWrite(id)) p->intValue = value;
}
void Animator::SetBool(int id, bool value) {
  if (ParameterValue* p = ParameterForWrite(id)) p->boolValue = value;
}
void Animator::SetTrigger(int id) {
  if (ParameterValue* p = ParameterForWrite(id)) p->boolValue = true;
}
void Animator::ResetTrigger(int id) {
  if (ParameterValue* p = ParameterForWrite(id)) p->boolValue = false;
}
float Animator::GetFloat(int id) const {
  const ParameterValue* p = Parameter(id);
  return p ? p->floatValue : 0.0f;
}
int Animator::GetInteger(int id) const {
  const ParameterValue* p = Parameter(id);
  return p ? p->intValue : 0;
}
bool Animator::GetBool(int id) const {
  const ParameterValue* p = Parameter(id);
  return p && p->boolValue;
}
bool Animator::HasParameter(std::string_view name) const { return Parameter(StringToHash(name)) != nullptr; }

// --- Layers and states ---

int Animator::GetLayerIndex(std::string_view name) const {
  if (!controller_) return -1;
  for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
    if (controller_->layers[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < layerCount())
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer < 0 || layer >= layerCount()) return;
  const int index = controller_->layers[static_cast<std::size_t>(layer)].StateIndex(state);
  if (index < 0) {
    Log::Warning("Animator : Play : no state \"{}\" in layer {}", state, layer);
    return;
  }
  LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
  runtime.state = index;
  runtime.time = runtime.previousTime = normalizedTime;
  runtime.next = -1;
}

const std::string& Animator::GetCurrentStateName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return kNoState;
  return controller_->layers[static_cast<std::size_t>(layer)]
      .states[static_cast<std::size_t>(layers_[static_cast<std::size_t>(layer)].state)]
      .name;
}

const std::string& Animator::GetNextStateName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return kNoState;
  const LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
  // Outside a fade this is the current state's name, not an empty one.
  const int state = runtime.next >= 0 ? runtime.next : runtime.state;
  return controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].name;
}

// Counts plays and is not wrapped: 2.25 means a quarter into the third play.
float Animator::GetCurrentNormalizedTime(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[static_cast<std::size_t>(layer)].time : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

// --- Evaluation ---

void Animator::LateUpdate() { Evaluate(Time::deltaTime()); }

void Animator::Evaluate(float deltaTime) {
  if (!controller_) return;
  // Layers finish stepping before the pose is written, and IK comes last because it adjusts the
  // transforms that WritePose has just set.
  for (int layer = 0; layer < layerCount(); ++layer) StepLayer(layer, deltaTime * speed_);
  WritePose();
  SolveIK();
}

// The conditions must hold together, and an empty list holds. A condition on an unknown parameter
// fails, so its transition is never taken.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    const ParameterValue* p = Parameter(StringToHash(condition.parameter));
    if (!p) return false;
    const float value = p->type == AnimatorParameterType::Float ? p->floatValue : static_cast<float>(p->intValue);
    bool holds = false;
    switch (condition.mode) {
      case ConditionMode::If: holds = p->boolValue; break;
      case ConditionMode::IfNot: holds = !p->boolValue; break;
      case ConditionMode::Greater: holds = value > condition.threshold; break;
      case ConditionMode::Less: holds = value < condition.threshold; break;
      case ConditionMode::Equals: holds = value == condition.threshold; break;
      case ConditionMode::NotEquals: holds = value != condition.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

// Called only for the transition being taken, so a trigger tested by a transition that fails stays
// set for a later one.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    ParameterValue* p = Parameter(StringToHash(condition.parameter));
    if (p && p->type == AnimatorParameterType::Trigger) p->boolValue = false;
  }
}

bool Animator::TryTransition(int layer) {
  LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
  const AnimatorLayer& description = controller_->layers[static_cast<std::size_t>(layer)];
  // Any-state transitions are looked at first, then the current state's, in the order they were added.
  for (const bool anyStatePass : {true, false}) {
    for (const AnimatorTransition& transition : description.transitions) {
      if ((transition.from == AnimatorTransition::kAnyState) != anyStatePass) continue;
      if (!CanTake(runtime, description, transition)) continue;
      ConsumeTriggers(transition);
      BeginTransition(runtime, transition);
      return true;
    }
  }
  return false;
}

bool Animator::CanTake(const LayerRuntime& runtime, const AnimatorLayer& layer,
                       const AnimatorTransition& transition) const {
  const bool fromAny = transition.from == AnimatorTransition::kAnyState;
  if (!fromAny && transition.from != runtime.state) return false;
  if (transition.to < 0 || transition.to >= static_cast<int>(layer.states.size())) return false;
  if (fromAny && transition.to == runtime.state && !transition.canTransitionToSelf) return false;
  // Without an exit time a transition waits for the end of the state only when it has no conditions.
  float exitTime = transition.exitTime;
  if (exitTime < 0) exitTime = transition.conditions.empty() ? 1.0f : -1.0f;
  if (exitTime >= 0 && !ExitTimeReached(runtime, exitTime)) return false;
  return ConditionsHold(transition);
}

void Animator::BeginTransition(LayerRuntime& runtime, const AnimatorTransition& transition) {
  if (transition.duration <= 0) {
    runtime.state = transition.to;
    runtime.time = runtime.previousTime = 0;
    runtime.next = -1;
    return;
  }
  runtime.next = transition.to;
  runtime.nextTime = 0;
  runtime.fadeElapsed = 0;
  runtime.fadeDuration = transition.duration;
}

// A step long enough to pass over the part of a loop after the exit point still counts that point.
bool Animator::ExitTimeReached(const LayerRuntime& runtime, float exitTime) const {
  if (exitTime >= 1 || !Loops(runtime.states[static_cast<std::size_t>(runtime.state)])) {
    return runtime.time >= exitTime;
  }
  const float loop = std::floor(runtime.time);
  if (runtime.time - loop >= exitTime) return true;
  return loop >= 1 && runtime.previousTime < loop - 1 + exitTime;
}

bool Animator::Loops(const BoundState& state) const {
  return state.clipCount > 0 && controller_->clips[static_cast<std::size_t>(state.clips[0])]->loop();
}

// Fills one weight per bound clip and zeroes the rest. A state with a single clip, or without a
// known blend parameter, gives full weight to its first slot.
void Animator::Weights(const BoundState& state, std::span<float> out) const {
  std::fill(out.begin(), out.end(), 0.0f);
  if (state.blendParameter < 0 || state.clipCount <= 1 || !state.description) {
    out[0] = 1;
    return;
  }
  const ParameterValue& p = parameters_[static_cast<std::size_t>(state.blendParameter)];
  const float value = p.type == AnimatorParameterType::Float ? p.floatValue : static_cast<float>(p.intValue);
  state.description->blend.Weights(value, out.first(static_cast<std::size_t>(state.clipCount)));
}

// The weighted mean of the clip lengths: 1.0 s and 0.6 s at equal weights give 0.8 s. Blended
// clips therefore advance through one shared normalized time and stay in step. With nothing to
// average it returns 1, which keeps the division in StepLayer valid.
float Animator::StateLength(const BoundState& state, std::span<const float> weights) const {
  float length = 0;
  float total = 0;
  for (int i = 0; i < state.clipCount; ++i) {
    const float w = weights[static_cast<std::size_t>(i)];
    length += w * controller_->clips[static_cast<std::size_t>(state.clips[static_cast<std::size_t>(i)])]->length();
    total += w;
  }
  return total > 0 && length > 0 ? length / total : 1.0f;
}

void Animator::SampleState(const BoundState& state, float normalizedTime, Pose& out) {
  std::array<float, kMaxBlendEntries> weights{};
  Weights(state, weights);
  // Mixes clips one by one as a running average. Weights 0.5, 0.3 and 0.2 use mix factors 0.3 /
  // 0.8 = 0.375 and then 0.2 / 1.0 = 0.2, which leaves each clip its own share.
  float accumulated = 0;
  for (int i = 0; i < state.clipCount; ++i) {
    const float w = weights[static_cast<std::size_t>(i)];
    if (w <= 0) continue;
    const int clipIndex = state.clips[static_cast<std::size_t>(i)];
    const AnimationClip& clip = *controller_->clips[static_cast<std::size_t>(clipIndex)];
    const std::vector<int>& joints = trackJoints_[static_cast<std::size_t>(clipIndex)];
    accumulated += w;
    // True for the first clip that has weight; it is sampled straight into the output.
    if (accumulated == w) {
      out = restPose_;
      clip.Sample(normalizedTime * clip.length(), joints, out);
    } else {
      // Sample leaves joints without keys untouched, so the buffer must be reset or they would
      // keep values from an earlier clip.
      scratch_ = restPose_;
      clip.Sample(normalizedTime * clip.length(), joints, scratch_);
      MixPose(out, scratch_, w / accumulated, {});
    }
  }
  if (accumulated == 0) out = restPose_;
}

float Animator::StateSpeed(int layer, int state) const {
  const BoundState& bound = layers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
  const float speed = bound.description ? bound.description->speed : 1.0f;
  if (bound.speedParameter < 0) return speed;
  return speed * std::max(0.0f, parameters_[static_cast<std::size_t>(bound.speedParameter)].floatValue);
}

void Animator::StepLayer(int layer, float deltaTime) {
  LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
  if (runtime.states.empty()) return;
  if (runtime.next < 0) TryTransition(layer);
  std::array<float, kMaxBlendEntries> weights{};
  const BoundState& current = runtime.states[static_cast<std::size_t>(runtime.state)];
  const float currentSpeed = StateSpeed(layer, runtime.state);
  Weights(current, weights);
  runtime.previousTime = runtime.time;
  runtime.time += deltaTime * currentSpeed / StateLength(current, weights);
  if (runtime.next >= 0) {
    const BoundState& next = runtime.states[static_cast<std::size_t>(runtime.next)];
    const float nextSpeed = StateSpeed(layer, runtime.next);
    Weights(next, weights);
    runtime.nextTime += deltaTime * nextSpeed / StateLength(next, weights);
    runtime.fadeElapsed += deltaTime;
    if (runtime.fadeElapsed >= runtime.fadeDuration) {
      runtime.state = runtime.next;
      runtime.time = runtime.previousTime = runtime.nextTime;
      runtime.next = -1;
    }
  }
  SampleLayer(layer, runtime.pose);
}

void Animator::SampleLayer(int layer, Pose& out) {
  LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
  SampleState(runtime.states[static_cast<std::size_t>(runtime.state)], runtime.time, out);
  if (runtime.next < 0) return;
  // Needs its own buffer, because SampleState uses scratch_ for blending and out already holds the
  // current state.
  SampleState(runtime.states[static_cast<std::size_t>(runtime.next)], runtime.nextTime, fadeScratch_);
  MixPose(out, fadeScratch_, std::clamp(runtime.fadeElapsed / runtime.fadeDuration, 0.0f, 1.0f), {});
}

void Animator::WritePose() {
  if (layers_.empty()) return;
  // Layer 0 is the base for the joints. Higher layers are mixed over it in order, each by its
  // weight and only on the joints it drives, so a later layer at weight 1 replaces what lies
  // below.
  finalPose_ = layers_[0].pose;
  for (std::size_t i = 1; i < layers_.size(); ++i) {
    if (layers_[i].weight > 0) MixPose(finalPose_, layers_[i].pose, layers_[i].weight, layers_[i].drives);
  }
  // Bound joints are written even where no clip keys them, so changes made to them elsewhere are
  // overwritten at the next evaluation.
  for (std::size_t j = 0; j < joints_.size(); ++j) {
    joints_[j]->SetLocalRotation(finalPose_.rotations[j]);
    joints_[j]->SetLocalPosition(finalPose_.positions[j]);
  }
}

void Animator::SolveIK() {
  if (ikListener_) ikListener_->OnAnimatorIK(0);
  const glm::vec3 hint = transform().TransformDirection(elbowHint_);
  auto solve = [hint](const LimbJoints& arm, const IKGoal& goal) {
    if (!arm.upper || !arm.middle || !arm.end) return;
    if (goal.positionWeight > 0)
      SolveTwoBoneIK(*arm.upper, *arm.middle, *arm.end, goal.position, hint, goal.positionWeight);
    if (goal.rotationWeight > 0) {
      arm.end->SetRotation(Slerp(arm.end->rotation(), goal.rotation, std::clamp(goal.rotationWeight, 0.0f, 1.0f)));
    }
  };
  solve(leftArm_, ik_[0]);
  solve(rightArm_, ik_[1]);
  if (head_ && lookAtWeight_ > 0) RotateTowardsTarget(*head_, lookAtPosition_, lookAtWeight_, 70);
  // Goals hold for the frame they were set in, like the pose itself.
  for (IKGoal& goal : ik_) goal.positionWeight = goal.rotationWeight = 0;
  lookAtWeight_ = 0;
}

}  // namespace engine
