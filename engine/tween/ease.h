#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// The standard easing curves (Robert Penner's equations). Every ease maps 0 to 0 and 1 to 1.
enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticAmplitude = 1.0f;
inline constexpr float kElasticPeriod = 0.3f;  // in-out uses 1.5 times this

// Parameters of the back and elastic eases; a zero field takes the standard value.
struct EaseShape {
  float overshootOrAmplitude = 0;  // back: overshoot; elastic: amplitude (at least 1)
  float period = 0;                // elastic, as a fraction of the duration
};

// The eased progress for progress t in [0, 1]. Back and elastic leave [0, 1] on the way.
float Evaluate(Ease ease, float t, EaseShape shape = {});

std::string_view EaseName(Ease ease);

}  // namespace engine
