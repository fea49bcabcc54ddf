#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Power(float t, int exponent) {
  float result = 1;
  for (int i = 0; i < exponent; ++i) result *= t;
  return result;
}
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPower(float t, int n) { return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2; }

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  // Four arcs of one parabola, each shifted to its own lowest point and lifted so that it meets
  // its neighbours at 1. The first reaches 7.5625 * (1 / 2.75)^2 = 1; the second dips to 0.75 at t
  // = 1.5 / 2.75.
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Penner's elastic: a sine decaying (or growing) by powers of two.
float Elastic(Ease ease, float t, EaseShape shape) {
  // The envelope only shrinks to 2^-10 at its far end, so both ends are returned exactly instead
  // of computed.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const bool inOut = ease == Ease::InOutElastic;
  const float period = shape.period > 0 ? shape.period : kElasticPeriod * (inOut ? 1.5f : 1.0f);
  float amplitude = shape.overshootOrAmplitude > 0 ? shape.overshootOrAmplitude : kElasticAmplitude;
  float phase;
  // Below 1 the sine could not span the way from 0 to 1, and asin(1 / amplitude) would be NaN. A
  // quarter period is what the other branch gives for an amplitude of exactly 1.
  if (amplitude < 1) {
    amplitude = 1;
    phase = period / 4;
  } else {
    // Makes the sine start at -1 / amplitude, so that out(0) = amplitude * (-1 / amplitude) + 1 =
    // 0.
    phase = period / (2 * kPi) * std::asin(1 / amplitude);
  }
  const float angular = 2 * kPi / period;
  // Out mirrors in: a unit sine under a 2^(-10 u) envelope, settling on 1.
  auto in = [&](float u) { return -amplitude * std::pow(2.0f, 10 * (u - 1)) * std::sin((u - 1 - phase) * angular); };
  auto out = [&](float u) { return amplitude * std::pow(2.0f, -10 * u) * std::sin((u - phase) * angular) + 1; };
  switch (ease) {
    case Ease::InElastic: return in(t);
    case Ease::OutElastic: return out(t);
    default: return t < 0.5f ? in(2 * t) / 2 : (out(2 * t - 1) + 1) / 2;
  }
}

}  // namespace

float Evaluate(Ease ease, float t, EaseShape shape) {
  const float overshoot = shape.overshootOrAmplitude > 0 ? shape.overshootOrAmplitude : kBackOvershoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    // Dips below 0 first, yet gives (overshoot + 1) - overshoot = 1 at t = 1 whatever the
    // overshoot.
    case Ease::InBack: return (overshoot + 1) * t * t * t - overshoot * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
    }
    case Ease::InOutBack: {
      const float s = overshoot * 1.525f;
      const float u = 2 * t;
      return t < 0.5f ? (u * u * ((s + 1) * u - s)) / 2 : ((u - 2) * (u - 2) * ((s + 1) * (u - 2) + s) + 2) / 2;
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return Elastic(ease, t, shape);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enum, which then eases linearly.
  return t;
}

std::string_view EaseName(Ease ease) {
  static constexpr std::array<std::string_view, kEaseCount> kNames{
      "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
      "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
      "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
      "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};
  const auto index = static_cast<std::size_t>(ease);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace engine
