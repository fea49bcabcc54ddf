#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

// A curve through keyframes, cubic Hermite between neighbours; flat before the first key and after
// the last. Tweens can use one in place of an ease (time and value then run from 0 to 1).
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // Straight from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1), flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  void AddKey(Keyframe key);  // kept in time order
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

  float Evaluate(float time) const;  // 0 for a curve without keys

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
