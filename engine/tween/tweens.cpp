/*
 * Turns one-line requests such as Move or PunchScale into value tweens on a Transform. Small
 * accessor structs name the property, Getter and Setter wrap them in lambdas, and the To, Punch
 * and Shake templates pack the values and pass them to the non-template Create. Create finds the
 * TweenManager that owns the tween and hands everything over. Punch and Shake then call
 * SetOscillation to write their extra settings into the pooled record, which therefore has to
 * exist first.
 */
#include "engine/tween/tweens.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// Accessors of one transform value, for the one-liners below.
struct LocalScale {
  static glm::vec3 Get(Transform& t) { return t.localScale(); }
  static void Set(Transform& t, glm::vec3 v) { t.SetLocalScale(v); }
};
// World-space position, as used by Move; punches and shakes of position go through LocalPosition
// instead.
struct Position {
  static glm::vec3 Get(Transform& t) { return t.position(); }
  static void Set(Transform& t, glm::vec3 v) { t.SetPosition(v); }
};
struct LocalPosition {
  static glm::vec3 Get(Transform& t) { return t.localPosition(); }
  static void Set(Transform& t, glm::vec3 v) { t.SetLocalPosition(v); }
};
struct LocalY {
  static float Get(Transform& t) { return t.localPosition().y; }
  // Reads the whole position at each write and replaces only y, so x and z keep whatever other
  // code or another tween has given them meanwhile.
  static void Set(Transform& t, float y) {
    glm::vec3 p = t.localPosition();
    p.y = y;
    t.SetLocalPosition(p);
  }
};
struct Rotation {
  static glm::quat Get(Transform& t) { return t.rotation(); }
  static void Set(Transform& t, glm::quat q) { t.SetRotation(q); }
};
struct LocalRotation {
  static glm::quat Get(Transform& t) { return t.localRotation(); }
  static void Set(Transform& t, glm::quat q) { t.SetLocalRotation(q); }
};

template <class Value>
auto Getter(Transform& transform) {
  // Captures a single raw pointer, which keeps the lambda small enough for inline storage but does
  // not keep the transform alive. The callers pass the transform's game object as the tween's
  // target, so that the tween ends with it.
  return [t = &transform] { return Value::Get(*t); };
}
template <class Value>
auto Setter(Transform& transform) {
  // The parameter is generic because its type comes from the traits' Unpack: a float for LocalY, a
  // quaternion for the rotations, a glm::vec3 for the rest.
  return [t = &transform](auto v) { Value::Set(*t, v); };
}

// Value has to be named by the caller, while T is deduced from end and selects the packing and the
// kind of interpolation. T must therefore match what Value's Get returns and its Set accepts.
template <class Value, class T>
Tween TransformTo(Transform& transform, const T& end, float duration) {
  return Tweens::To<T>(transform.gameObject(), Getter<Value>(transform), Setter<Value>(transform), end, duration);
}

// A tween runs in the engine of its target's scene; a target outside any scene uses the current one.
TweenManager* ManagerOf(Object& target) {
  // Only game objects and components lead to a scene, so these two are tried in turn. Any other
  // Object falls through to the current manager, which can be null, and callers have to check for
  // that.
  if (auto* object = dynamic_cast<GameObject*>(&target)) return &TweenManager::Of(object->scene().engine());
  if (auto* component = dynamic_cast<Component*>(&target)) return &TweenManager::Of(component->scene().engine());
  return TweenManager::Current();
}

}  // namespace

// All typed tweens end up here once their accessors are type-erased. Without a manager it logs an
// error and returns a default Tween, so callers get a handle in either case.
Tween Tweens::Create(Object& target, detail::TweenMotion motion, TweenValueKind kind, TweenGetter get, TweenSetter set,
                     TweenValue end, float duration) {
  TweenManager* manager = ManagerOf(target);
  if (!manager) {
    Log::Error("Tweens : Create : no engine is running");
    return {};
  }
  return manager->CreateValueTween(target, motion, kind, std::move(get), std::move(set), end, duration);
}

void Tweens::SetOscillation(const Tween& tween, int vibrato, float elasticity, float randomness) {
  // The handle may be the empty one from a failed Create, so the settings are written only if its
  // id resolves to a record.
  if (auto* record = detail::Resolve(tween.id())) {
    record->vibrato = vibrato;
    record->elasticity = elasticity;
    record->randomness = randomness;
  }
}

Tween Tweens::Scale(Transform& transform, glm::vec3 end, float duration) {
  return TransformTo<LocalScale>(transform, end, duration);
}
Tween Tweens::Scale(Transform& transform, float end, float duration) {
  // Uniform scale: an end of 2 becomes (2, 2, 2).
  return Scale(transform, glm::vec3(end), duration);
}
Tween Tweens::Move(Transform& transform, glm::vec3 end, float duration) {
  return TransformTo<Position>(transform, end, duration);
}
Tween Tweens::MoveLocal(Transform& transform, glm::vec3 end, float duration) {
  return TransformTo<LocalPosition>(transform, end, duration);
}
Tween Tweens::MoveLocalY(Transform& transform, float end, float duration) {
  return TransformTo<LocalY>(transform, end, duration);
}
Tween Tweens::Rotate(Transform& transform, glm::quat end, float duration) {
  // Deducing T as glm::quat marks the tween as a Rotation, so it is interpolated spherically.
  return TransformTo<Rotation>(transform, end, duration);
}
Tween Tweens::RotateLocal(Transform& transform, glm::quat end, float duration) {
  return TransformTo<LocalRotation>(transform, end, duration);
}

Tween Tweens::PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  // Only the amount is passed, not an end value; the start scale is read through the getter.
  return Punch<glm::vec3>(transform.gameObject(), Getter<LocalScale>(transform), Setter<LocalScale>(transform), punch,
                          duration, vibrato, elasticity);
}
Tween Tweens::PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch<glm::vec3>(transform.gameObject(), Getter<LocalPosition>(transform), Setter<LocalPosition>(transform),
                          punch, duration, vibrato, elasticity);
}
Tween Tweens::PunchRotation(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  // The value type is glm::quat although punch is a glm::vec3: the accessors work on quaternions,
  // while the amount stays in Euler degrees until it is applied.
  return Punch<glm::quat>(transform.gameObject(), Getter<LocalRotation>(transform), Setter<LocalRotation>(transform),
                          punch, duration, vibrato, elasticity);
}
Tween Tweens::ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness) {
  return Shake<glm::vec3>(transform.gameObject(), Getter<LocalScale>(transform), Setter<LocalScale>(transform),
                          duration, strength, vibrato, randomness);
}
Tween Tweens::ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness) {
  return Shake<glm::vec3>(transform.gameObject(), Getter<LocalPosition>(transform), Setter<LocalPosition>(transform),
                          duration, strength, vibrato, randomness);
}
Tween Tweens::ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness) {
  // As with PunchRotation, strength holds Euler degrees while the accessors exchange quaternions.
  return Shake<glm::quat>(transform.gameObject(), Getter<LocalRotation>(transform), Setter<LocalRotation>(transform),
                          duration, strength, vibrato, randomness);
}

Sequence Tweens::CreateSequence() {
  // A sequence has no target to derive an engine from, so it belongs to the current one.
  TweenManager* manager = TweenManager::Current();
  if (!manager) {
    Log::Error("Tweens : CreateSequence : no engine is running");
    return {};
  }
  return manager->CreateSequence();
}

}  // namespace engine
