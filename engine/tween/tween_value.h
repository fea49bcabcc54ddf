/*
 * Gives tweens of different value types one common form, so that getters and setters can be stored
 * under a single signature each. TweenValueTraits converts at the edges: Pack widens a typed value
 * to four floats and Unpack narrows it again, while kKind selects how the packed values are to be
 * interpolated.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

#include "engine/tween/inplace_function.h"

namespace engine {

// Every tweened value travels as four floats: a float in x, vectors and colours as they are,
// quaternions as (x, y, z, w). Rotations interpolate spherically, everything else component-wise.
using TweenValue = glm::vec4;
enum class TweenValueKind : std::uint8_t { Vector, Rotation };

using TweenGetter = InplaceFunction<TweenValue()>;
using TweenSetter = InplaceFunction<void(const TweenValue&)>;
using TweenCallback = InplaceFunction<void()>;

// Left undefined on purpose of the specialisations below: tweening a type without one fails to
// compile.
template <class T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
  static constexpr TweenValueKind kKind = TweenValueKind::Vector;
  static TweenValue Pack(float v) { return {v, 0, 0, 0}; }
  static float Unpack(const TweenValue& v) { return v.x; }
};
template <>
struct TweenValueTraits<glm::vec2> {
  static constexpr TweenValueKind kKind = TweenValueKind::Vector;
  // Unused components are packed as zero and ignored by Unpack.
  static TweenValue Pack(glm::vec2 v) { return {v, 0, 0}; }
  static glm::vec2 Unpack(const TweenValue& v) { return {v.x, v.y}; }
};
template <>
struct TweenValueTraits<glm::vec3> {
  static constexpr TweenValueKind kKind = TweenValueKind::Vector;
  static TweenValue Pack(glm::vec3 v) { return {v, 0}; }
  static glm::vec3 Unpack(const TweenValue& v) { return {v.x, v.y, v.z}; }
};
template <>
struct TweenValueTraits<glm::vec4> {
  static constexpr TweenValueKind kKind = TweenValueKind::Vector;
  static TweenValue Pack(glm::vec4 v) { return v; }
  static glm::vec4 Unpack(const TweenValue& v) { return v; }
};
template <>
struct TweenValueTraits<glm::quat> {
  static constexpr TweenValueKind kKind = TweenValueKind::Rotation;
  static TweenValue Pack(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
  // The glm constructor takes w first, although the packed order keeps it last; the identity
  // rotation is packed as (0, 0, 0, 1).
  static glm::quat Unpack(const TweenValue& v) { return glm::quat(v.w, v.x, v.y, v.z); }
};

}  // namespace engine
