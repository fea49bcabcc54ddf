#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

class Transform;

enum class AvatarIKGoal : std::uint8_t { LeftHand = 0, RightHand = 1 };

// The joints the hand IK and the look-at turn, found by name under the animator's object.
struct HumanBones {
  std::string head = "Head";
  std::string leftUpperArm = "LeftUpperArm";
  std::string leftLowerArm = "LeftLowerArm";
  std::string leftHand = "LeftHand";
  std::string rightUpperArm = "RightUpperArm";
  std::string rightLowerArm = "RightLowerArm";
  std::string rightHand = "RightHand";
};

// Told every frame after the animation pose is written and before the IK is solved, to set the
// IK goals and the look-at for this frame. Their weights hold for one evaluation and then drop to 0.
class AnimatorIKListener {
 public:
  virtual void OnAnimatorIK(int layerIndex) = 0;

 protected:
  ~AnimatorIKListener() = default;
};

// Plays an AnimatorController on the joint hierarchy under its object: named float, int, bool and
// trigger parameters; per layer a state machine whose transitions fire on conditions and whose
// states play a clip or a blend on a float parameter; layers mixed over the base by their weights
// (and masks); then two-bone hand IK towards goals and a head look-at. Evaluated in LateUpdate with
// the scaled frame time; allocates nothing per frame once bound.
class Animator : public Component {
 public:
  static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

  // Binds the controller to the joints under this object and starts every layer in its default
  // state. A state whose clip is missing plays the controller's fallback clip (logged).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }
  void SetHumanBones(HumanBones bones);
  // Finds the joints again (after the hierarchy changed) and restarts in the default states.
  void Rebind();
  bool isBound() const { return controller_ != nullptr; }

  // Parameters, by name or by hash. Unknown names are logged once and otherwise ignored.
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  // Eases the parameter towards value, about two thirds of the way in dampTime seconds, the same
  // whatever the frame rate (deltaTime the step since the last call; dampTime 0 sets it outright).
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloat(StringToHash(name), value, dampTime, deltaTime);
  }
  void SetFloat(int id, float value, float dampTime, float deltaTime);
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;  // also reads whether a trigger is set
  bool HasParameter(std::string_view name) const;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const;
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;

  // Jumps to a state of a layer at a normalised time, without a cross-fade. Unknown states are logged.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  const std::string& GetCurrentStateName(int layer) const;
  float GetCurrentNormalizedTime(int layer) const;
  bool IsInTransition(int layer) const;
  // The state a running transition goes to, or the current one.
  const std::string& GetNextStateName(int layer) const;

  void SetIKPosition(AvatarIKGoal goal, glm::vec3 position) { Goal(goal).position = position; }
  void SetIKRotation(AvatarIKGoal goal, glm::quat rotation) { Goal(goal).rotation = rotation; }
  void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = weight; }
  void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = weight; }
  glm::vec3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
  void SetLookAtPosition(glm::vec3 position) { lookAtPosition_ = position; }
  void SetLookAtWeight(float weight) { lookAtWeight_ = weight; }
  glm::vec3 lookAtPosition() const { return lookAtPosition_; }
  float lookAtWeight() const { return lookAtWeight_; }
  void SetIKListener(AnimatorIKListener* listener) { ikListener_ = listener; }
  // Where a straight arm's elbow goes, in the animator object's own axes.
  void SetElbowHint(glm::vec3 localDirection) { elbowHint_ = localDirection; }

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // A joint the animator drives, or null.
  Transform* FindJoint(std::string_view name) const;

  // Advances the state machines by deltaTime and writes the pose, then the IK.
  void Evaluate(float deltaTime);
  void LateUpdate() override;

 private:
  struct IKGoal {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float positionWeight = 0;
    float rotationWeight = 0;
  };
  struct ParameterValue {
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
  };
  static constexpr std::size_t kMaxBlendEntries = 8;
  struct BoundState {
    std::array<int, kMaxBlendEntries> clips{};  // controller clip indices
    int clipCount = 0;
    int blendParameter = -1;  // index into parameters_, or -1 for a single motion
    int speedParameter = -1;  // index into parameters_ of the speed's factor, or -1
    const AnimatorState* description = nullptr;
  };
  struct LayerRuntime {
    float weight = 1;
    int state = 0;
    float time = 0;          // normalised
    float previousTime = 0;  // normalised, before the last step
    int next = -1;
    float nextTime = 0;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    std::vector<BoundState> states;
    std::vector<std::uint8_t> drives;  // per joint: whether the layer's mask holds it
    Pose pose;
  };
  struct LimbJoints {
    Transform* upper = nullptr;
    Transform* middle = nullptr;
    Transform* end = nullptr;
  };

  IKGoal& Goal(AvatarIKGoal goal) { return ik_[static_cast<std::size_t>(goal)]; }
  const IKGoal& Goal(AvatarIKGoal goal) const { return ik_[static_cast<std::size_t>(goal)]; }
  ParameterValue* Parameter(int id);
  const ParameterValue* Parameter(int id) const;
  ParameterValue* ParameterForWrite(int id);
  void ReportUnknown(int id) const;

  void BindJoints();
  int JointIndex(std::string_view name);
  BoundState BindState(const AnimatorState& state);
  int ClipIndexOrFallback(std::string_view clip, std::string_view state);
  int ParameterIndex(std::string_view name) const;  // -1 when the controller has none of that name

  void StepLayer(int layer, float deltaTime);
  // A state's speed, times its speed parameter when it has one (never below zero).
  float StateSpeed(int layer, int state) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void ConsumeTriggers(const AnimatorTransition& transition);
  bool TryTransition(int layer);
  // Whether a transition may start now from the layer's current state.
  bool CanTake(const LayerRuntime& runtime, const AnimatorLayer& layer, const AnimatorTransition& transition) const;
  static void BeginTransition(LayerRuntime& runtime, const AnimatorTransition& transition);
  bool ExitTimeReached(const LayerRuntime& runtime, float exitTime) const;
  bool Loops(const BoundState& state) const;
  float StateLength(const BoundState& state, std::span<const float> weights) const;
  void Weights(const BoundState& state, std::span<float> out) const;
  void SampleState(const BoundState& state, float normalizedTime, Pose& out);
  void SampleLayer(int layer, Pose& out);
  void WritePose();
  void SolveIK();

  std::shared_ptr<const AnimatorController> controller_;
  HumanBones bones_;
  std::vector<Transform*> joints_;
  std::vector<std::string> jointNames_;
  Pose restPose_;
  Pose finalPose_;
  Pose scratch_;
  Pose fadeScratch_;
  std::vector<std::vector<int>> trackJoints_;  // per controller clip: joint index of each track
  std::vector<ParameterValue> parameters_;
  std::vector<LayerRuntime> layers_;
  mutable std::vector<int> reportedUnknown_;
  std::array<IKGoal, 2> ik_{};
  LimbJoints leftArm_;
  LimbJoints rightArm_;
  Transform* head_ = nullptr;
  glm::vec3 lookAtPosition_{0};
  float lookAtWeight_ = 0;
  glm::vec3 elbowHint_{0, -0.3f, -1};
  AnimatorIKListener* ikListener_ = nullptr;
  float speed_ = 1;
};

}  // namespace engine
