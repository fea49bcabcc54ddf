/*
 * Builds the shared description an animator plays from by appending parameters, layers, states and
 * transitions to vectors, and computes name hashes and blend weights. Transitions refer to states
 * by index and look the names up as they are added, so both states must already be in the layer. A
 * returned reference to a new state, transition or layer points into its vector, so the next
 * append there can invalidate it.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

namespace engine {

int AnimatorStringToHash(std::string_view name) {
  // FNV-1a, folded to a non-negative int.
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    // The cast keeps bytes above 127 from sign-extending, so the hash does not depend on whether
    // char is signed.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash & 0x7fffffffu);
}

void BlendTree1D::Weights(float value, std::span<float> out) const {
  std::fill(out.begin(), out.end(), 0.0f);
  // A span shorter than the entries limits the blend to those that fit, and surplus slots in a
  // longer one stay 0.
  const std::size_t n = std::min(out.size(), entries.size());
  if (n == 0) return;
  if (value <= entries.front().threshold) {
    out[0] = 1;
    return;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const float low = entries[i].threshold;
    const float high = entries[i + 1].threshold;
    if (value <= high) {
      // Earlier tests already ruled out values at or below low. With thresholds 0, 2 and 6, value
      // 3 gives f = (3 - 2) / (6 - 2) = 0.25, so the weights are 0, 0.75 and 0.25.
      const float f = high > low ? (value - low) / (high - low) : 1.0f;
      out[i] = 1 - f;
      out[i + 1] = f;
      return;
    }
  }
  // Reached when value lies above the last threshold considered, and also for NaN, whose
  // comparisons are all false.
  out[n - 1] = 1;
}

int AnimatorLayer::StateIndex(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

AnimatorState& AnimatorLayer::AddState(std::string stateName, std::string clip) {
  states.push_back(AnimatorState{std::move(stateName), std::move(clip), {}, 1});
  return states.back();
}

AnimatorState& AnimatorLayer::AddBlendState(std::string stateName, std::string parameter,
                                            std::vector<BlendTree1D::Entry> entries) {
  // Weights walks neighbouring pairs and relies on rising thresholds, so callers may pass entries
  // in any order.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
  states.push_back(AnimatorState{std::move(stateName), {}, BlendTree1D{std::move(parameter), std::move(entries)}, 1});
  return states.back();
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string_view from, std::string_view to,
                                                 std::vector<AnimatorCondition> conditions, float duration) {
  transitions.push_back(AnimatorTransition{StateIndex(from), StateIndex(to), std::move(conditions), duration});
  return transitions.back();
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                                                         float duration) {
  transitions.push_back(
      AnimatorTransition{AnimatorTransition::kAnyState, StateIndex(to), std::move(conditions), duration});
  return transitions.back();
}

AnimatorController& AnimatorController::AddFloat(std::string name, float value) {
  parameters.push_back({std::move(name), AnimatorParameterType::Float, value, 0, false});
  return *this;
}
AnimatorController& AnimatorController::AddInt(std::string name, int value) {
  parameters.push_back({std::move(name), AnimatorParameterType::Int, 0, value, false});
  return *this;
}
AnimatorController& AnimatorController::AddBool(std::string name, bool value) {
  parameters.push_back({std::move(name), AnimatorParameterType::Bool, 0, 0, value});
  return *this;
}
AnimatorController& AnimatorController::AddTrigger(std::string name) {
  parameters.push_back({std::move(name), AnimatorParameterType::Trigger, 0, 0, false});
  return *this;
}

AnimatorLayer& AnimatorController::AddLayer(std::string name, float weight) {
  layers.push_back(AnimatorLayer{std::move(name), weight, {}, {}, {}, 0});
  return layers.back();
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
  for (const auto& clip : clips) {
    // Null entries are skipped and the first of several equal names wins. The pointer does not own
    // the clip.
    if (clip && clip->name() == name) return clip.get();
  }
  return nullptr;
}

}  // namespace engine
