#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/tween.h"
#include "engine/tween/tween_value.h"

namespace engine {

class Object;
class Transform;

// One-line tweens. Each animates from the value the target has when the tween starts playing.
// Tweens are killed without a word when their target object is destroyed.
//
// Other modules add their own one-liners on top of To(), passing the element as the target so the
// tween dies with it, e.g. for a UI image colour:
//   Tween Fade(Image& image, glm::vec4 colour, float seconds) {
//     return Tweens::To(image, [&image] { return image.color(); },
//                       [&image](glm::vec4 c) { image.SetColor(c); }, colour, seconds);
//   }
// Getters and setters are stored inline: capture a pointer or reference or two, not whole objects.
class Tweens {
 public:
  // T is float, glm::vec2, glm::vec3, glm::vec4 (colours) or glm::quat (spherical interpolation).
  template <class T, class Getter, class Setter>
  static Tween To(Object& target, Getter get, Setter set, const T& end, float duration) {
    return Create<T>(target, detail::TweenMotion::To, std::move(get), std::move(set), TweenValueTraits<T>::Pack(end),
                     duration);
  }
  // Oscillates around the start value by up to punch, vibrato times, and ends exactly on it.
  // Rotations take the punch as Euler degrees, applied on top of the start rotation.
  template <class T, class Getter, class Setter>
  static Tween Punch(Object& target, Getter get, Setter set, const glm::vec3& punch, float duration, int vibrato = 10,
                     float elasticity = 1) {
    Tween tween =
        Create<T>(target, detail::TweenMotion::Punch, std::move(get), std::move(set), TweenValue(punch, 0), duration);
    SetOscillation(tween, vibrato, elasticity, 0);
    return tween;
  }
  // Random offsets within strength, vibrato of them, fading out and ending exactly on the start.
  // randomness 0 alternates the offsets along strength (reproducible); 1 makes each one random.
  template <class T, class Getter, class Setter>
  static Tween Shake(Object& target, Getter get, Setter set, float duration, const glm::vec3& strength,
                     int vibrato = 10, float randomness = 1) {
    Tween tween = Create<T>(target, detail::TweenMotion::Shake, std::move(get), std::move(set), TweenValue(strength, 0),
                            duration);
    SetOscillation(tween, vibrato, 1, randomness);
    return tween;
  }

  static Tween Scale(Transform& transform, glm::vec3 end, float duration);
  static Tween Scale(Transform& transform, float end, float duration);
  static Tween Move(Transform& transform, glm::vec3 end, float duration);
  static Tween MoveLocal(Transform& transform, glm::vec3 end, float duration);
  static Tween MoveLocalY(Transform& transform, float end, float duration);
  static Tween Rotate(Transform& transform, glm::quat end, float duration);
  static Tween RotateLocal(Transform& transform, glm::quat end, float duration);

  // Punches and shakes work on the local values; rotation amounts are Euler degrees.
  static Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
  static Tween PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchRotation(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                          float randomness = 1);
  static Tween ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                             float randomness = 1);
  static Tween ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                             float randomness = 1);

  static Sequence CreateSequence();

 private:
  template <class T, class Getter, class Setter>
  static Tween Create(Object& target, detail::TweenMotion motion, Getter get, Setter set, TweenValue end,
                      float duration) {
    using Traits = TweenValueTraits<T>;
    TweenGetter getter = [get = std::move(get)]() mutable { return Traits::Pack(static_cast<T>(get())); };
    TweenSetter setter = [set = std::move(set)](const TweenValue& value) mutable { set(Traits::Unpack(value)); };
    return Create(target, motion, Traits::kKind, std::move(getter), std::move(setter), end, duration);
  }
  static Tween Create(Object& target, detail::TweenMotion motion, TweenValueKind kind, TweenGetter get, TweenSetter set,
                      TweenValue end, float duration);
  static void SetOscillation(const Tween& tween, int vibrato, float elasticity, float randomness);
};

}  // namespace engine
