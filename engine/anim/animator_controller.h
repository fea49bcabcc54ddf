#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

// A stable number for a parameter or state name, the same for the whole run.
int AnimatorStringToHash(std::string_view name);

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEquals };

// If/IfNot read a bool or trigger; Greater/Less a float or int; Equals/NotEquals an int.
struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

// Motions blended by one float parameter: the two entries around its value share the weight.
struct BlendTree1D {
  struct Entry {
    float threshold = 0;
    std::string clip;
  };
  std::string parameter;
  std::vector<Entry> entries;  // in rising threshold order

  // Weights of the entries for a parameter value (outside the thresholds the nearest end is 1).
  void Weights(float value, std::span<float> out) const;
};

struct AnimatorState {
  std::string name;
  std::string clip;   // a single motion, or
  BlendTree1D blend;  // a blend when it has entries
  float speed = 1;
  std::string speedParameter;  // a float parameter the speed is multiplied by; none when empty
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // state index, or any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  float duration = 0.15f;  // seconds of cross-fade
  // Normalised time the source must have reached; negative: none. Below 1 on a looping source it
  // comes round in every loop: the transition may start from that point of a loop to its end.
  float exitTime = -1;
  bool canTransitionToSelf = false;
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1;
  std::vector<std::string> mask;  // the joints this layer drives; empty: all
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  int StateIndex(std::string_view stateName) const;
  AnimatorState& AddState(std::string stateName, std::string clip);
  AnimatorState& AddBlendState(std::string stateName, std::string parameter, std::vector<BlendTree1D::Entry> entries);
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to,
                                    std::vector<AnimatorCondition> conditions, float duration = 0.15f);
  AnimatorTransition& AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                                            float duration = 0.15f);
};

// The shared description of how a character animates: its parameters, its layers of state
// machines and the clips their states play. Built once and shared by every animator using it.
struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  std::string fallbackClip;  // played by a state whose clip is missing; the first clip when empty

  AnimatorController& AddFloat(std::string name, float value = 0);
  AnimatorController& AddInt(std::string name, int value = 0);
  AnimatorController& AddBool(std::string name, bool value = false);
  AnimatorController& AddTrigger(std::string name);
  AnimatorLayer& AddLayer(std::string name, float weight = 1);
  void AddClip(std::shared_ptr<const AnimationClip> clip) { clips.push_back(std::move(clip)); }
  // The clip of that name, or null.
  const AnimationClip* FindClip(std::string_view name) const;
};

}  // namespace engine
