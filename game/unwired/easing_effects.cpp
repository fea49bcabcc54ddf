#include "game/unwired/easing_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPhase = kElasticPeriod / 4;  // 0.075
constexpr float kExpoRate = 10 * EasingEffects::NaturalLogOf2;
constexpr float kBounce = 7.5625f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The elastic wave at w, where the curve is 2^(±10 w) sin((w - phase) 2π / period).
float ElasticAngle(float w) { return (w - kElasticPhase) * (2 * kPi) / kElasticPeriod; }

// The spring curve's shape on 0..1 (0 at 0, 1 at 1) and its slope.
float SpringShape(float v) {
  return (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f) + v) * (1 + 1.2f * (1 - v));
}
float SpringSlope(float v) {
  const float angle = v * kPi * (0.2f + 2.5f * v * v * v);
  const float wave = std::sin(angle) * std::pow(1 - v, 2.2f) + v;
  const float waveSlope = std::cos(angle) * kPi * (0.2f + 10 * v * v * v) * std::pow(1 - v, 2.2f) -
                          std::sin(angle) * 2.2f * std::pow(1 - v, 1.2f) + 1;
  return waveSlope * (1 + 1.2f * (1 - v)) - 1.2f * wave;
}

}  // namespace

float EasingEffects::Linear(float start, float end, float value) { return start + (end - start) * Clamp01(value); }
float EasingEffects::LinearD(float start, float end, float) { return end - start; }

float EasingEffects::Spring(float start, float end, float value) {
  return start + (end - start) * SpringShape(Clamp01(value));
}
float EasingEffects::SpringD(float start, float end, float value) {
  return (end - start) * SpringSlope(Clamp01(value));
}

float EasingEffects::EaseInQuad(float start, float end, float value) { return (end - start) * value * value + start; }
float EasingEffects::EaseInQuadD(float start, float end, float value) { return 2 * (end - start) * value; }
float EasingEffects::EaseOutQuad(float start, float end, float value) {
  return -(end - start) * value * (value - 2) + start;
}
float EasingEffects::EaseOutQuadD(float start, float end, float value) { return -(end - start) * (2 * value - 2); }
float EasingEffects::EaseInOutQuad(float start, float end, float value) {
  const float e = end - start;
  const float u = value * 2;
  if (u < 1) return e * 0.5f * u * u + start;
  const float w = u - 1;
  return -e * 0.5f * (w * (w - 2) - 1) + start;
}
float EasingEffects::EaseInOutQuadD(float start, float end, float value) {
  const float e = end - start;
  const float u = value * 2;
  if (u < 1) return 2 * e * u;
  return 2 * e * (1 - (u - 1));
}

float EasingEffects::EaseInCubic(float start, float end, float value) {
  return (end - start) * value * value * value + start;
}
float EasingEffects::EaseInCubicD(float start, float end, float value) { return 3 * (end - start) * value * value; }
float EasingEffects::EaseOutCubic(float start, float end, float value) {
  const float w = value - 1;
  return (end - start) * (w * w * w + 1) + start;
}
float EasingEffects::EaseOutCubicD(float start, float end, float value) {
  const float w = value - 1;
  return 3 * (end - start) * w * w;
}
float EasingEffects::EaseInOutCubic(float start, float end, float value) {
  const float e = end - start;
  const float u = value * 2;
  if (u < 1) return e * 0.5f * u * u * u + start;
  const float w = u - 2;
  return e * 0.5f * (w * w * w + 2) + start;
}
float EasingEffects::EaseInOutCubicD(float start, float end, float value) {
  const float e = end - start;
  const float u = value * 2;
  const float w = u < 1 ? u : u - 2;
  return 3 * e * w * w;
}

float EasingEffects::EaseInQuart(float start, float end, float value) {
  return (end - start) * value * value * value * value + start;
}
float EasingEffects::EaseInQuartD(float start, float end, float value) {
  return 4 * (end - start) * value * value * value;
}
float EasingEffects::EaseOutQuart(float start, float end, float value) {
  const float w = value - 1;
  return -(end - start) * (w * w * w * w - 1) + start;
}
float EasingEffects::EaseOutQuartD(float start, float end, float value) {
  const float w = value - 1;
  return -4 * (end - start) * w * w * w;
}
float EasingEffects::EaseInOutQuart(float start, float end, float value) {
  const float e = end - start;
  const float u = value * 2;
  if (u < 1) return e * 0.5f * u * u * u * u + start;
  const float w = u - 2;
  return -e * 0.5f * (w * w * w * w - 2) + start;
}
float EasingEffects::EaseInOutQuartD(float start, float end, float value) {
  const float e = end - start;
  const float u = value * 2;
  if (u < 1) return 4 * e * u * u * u;
  const float w = u - 2;
  return -4 * e * w * w * w;
}

float EasingEffects::EaseInQuint(float start, float end, float value) {
  return (end - start) * value * value * value * value * value + start;
}
float EasingEffects::EaseInQuintD(float start, float end, float value) {
  return 5 * (end - start) * value * value * value * value;
}
float EasingEffects::EaseOutQuint(float start, float end, float value) {
  const float w = value - 1;
  return (end - start) * (w * w * w * w * w + 1) + start;
}
float EasingEffects::EaseOutQuintD(float start, float end, float value) {
  const float w = value - 1;
  return 5 * (end - start) * w * w * w * w;
}
float EasingEffects::EaseInOutQuint(float start, float end, float value) {
  const float e = end - start;
  const float u = value * 2;
  if (u < 1) return e * 0.5f * u * u * u * u * u + start;
  const float w = u - 2;
  return e * 0.5f * (w * w * w * w * w + 2) + start;
}
float EasingEffects::EaseInOutQuintD(float start, float end, float value) {
  const float e = end - start;
  const float u = value * 2;
  const float w = u < 1 ? u : u - 2;
  return 5 * e * w * w * w * w;
}

float EasingEffects::EaseInSine(float start, float end, float value) {
  const float e = end - start;
  return -e * std::cos(value * (kPi / 2)) + e + start;
}
float EasingEffects::EaseInSineD(float start, float end, float value) {
  return (end - start) * (kPi / 2) * std::sin(value * (kPi / 2));
}
float EasingEffects::EaseOutSine(float start, float end, float value) {
  return (end - start) * std::sin(value * (kPi / 2)) + start;
}
float EasingEffects::EaseOutSineD(float start, float end, float value) {
  return (end - start) * (kPi / 2) * std::cos(value * (kPi / 2));
}
float EasingEffects::EaseInOutSine(float start, float end, float value) {
  return -(end - start) * 0.5f * (std::cos(kPi * value) - 1) + start;
}
float EasingEffects::EaseInOutSineD(float start, float end, float value) {
  return (end - start) * 0.5f * kPi * std::sin(kPi * value);
}

float EasingEffects::EaseInExpo(float start, float end, float value) {
  return (end - start) * std::pow(2.0f, 10 * (value - 1)) + start;
}
float EasingEffects::EaseInExpoD(float start, float end, float value) {
  return (end - start) * kExpoRate * std::pow(2.0f, 10 * (value - 1));
}
float EasingEffects::EaseOutExpo(float start, float end, float value) {
  return (end - start) * (-std::pow(2.0f, -10 * value) + 1) + start;
}
float EasingEffects::EaseOutExpoD(float start, float end, float value) {
  return (end - start) * kExpoRate * std::pow(2.0f, -10 * value);
}
float EasingEffects::EaseInOutExpo(float start, float end, float value) {
  const float e = end - start;
  const float u = value * 2;
  if (u < 1) return e * 0.5f * std::pow(2.0f, 10 * (u - 1)) + start;
  return e * 0.5f * (-std::pow(2.0f, -10 * (u - 1)) + 2) + start;
}
float EasingEffects::EaseInOutExpoD(float start, float end, float value) {
  const float e = end - start;
  const float u = value * 2;
  if (u < 1) return e * kExpoRate * std::pow(2.0f, 10 * (u - 1));
  return e * kExpoRate * std::pow(2.0f, -10 * (u - 1));
}

float EasingEffects::EaseInCirc(float start, float end, float value) {
  return -(end - start) * (std::sqrt(1 - value * value) - 1) + start;
}
float EasingEffects::EaseInCircD(float start, float end, float value) {
  return (end - start) * value / std::sqrt(1 - value * value);
}
float EasingEffects::EaseOutCirc(float start, float end, float value) {
  const float w = value - 1;
  return (end - start) * std::sqrt(1 - w * w) + start;
}
float EasingEffects::EaseOutCircD(float start, float end, float value) {
  const float w = value - 1;
  return -(end - start) * w / std::sqrt(1 - w * w);
}
float EasingEffects::EaseInOutCirc(float start, float end, float value) {
  const float e = end - start;
  const float u = value * 2;
  if (u < 1) return -e * 0.5f * (std::sqrt(1 - u * u) - 1) + start;
  const float w = u - 2;
  return e * 0.5f * (std::sqrt(1 - w * w) + 1) + start;
}
float EasingEffects::EaseInOutCircD(float start, float end, float value) {
  const float e = end - start;
  const float u = value * 2;
  if (u < 1) return e * u / std::sqrt(1 - u * u);
  const float w = u - 2;
  return -e * w / std::sqrt(1 - w * w);
}

float EasingEffects::EaseOutBounce(float start, float end, float value) {
  const float e = end - start;
  if (value < 1 / 2.75f) return e * (kBounce * value * value) + start;
  if (value < 2 / 2.75f) {
    const float w = value - 1.5f / 2.75f;
    return e * (kBounce * w * w + 0.75f) + start;
  }
  if (value < 2.5f / 2.75f) {
    const float w = value - 2.25f / 2.75f;
    return e * (kBounce * w * w + 0.9375f) + start;
  }
  const float w = value - 2.625f / 2.75f;
  return e * (kBounce * w * w + 0.984375f) + start;
}
float EasingEffects::EaseOutBounceD(float start, float end, float value) {
  const float e = end - start;
  float w = value - 2.625f / 2.75f;
  if (value < 1 / 2.75f) {
    w = value;
  } else if (value < 2 / 2.75f) {
    w = value - 1.5f / 2.75f;
  } else if (value < 2.5f / 2.75f) {
    w = value - 2.25f / 2.75f;
  }
  return 2 * kBounce * e * w;
}
float EasingEffects::EaseInBounce(float start, float end, float value) {
  const float e = end - start;
  return e - EaseOutBounce(0, e, 1 - value) + start;
}
float EasingEffects::EaseInBounceD(float start, float end, float value) {
  return EaseOutBounceD(0, end - start, 1 - value);
}
float EasingEffects::EaseInOutBounce(float start, float end, float value) {
  const float e = end - start;
  if (value < 0.5f) return EaseInBounce(0, e, value * 2) * 0.5f + start;
  return EaseOutBounce(0, e, value * 2 - 1) * 0.5f + e * 0.5f + start;
}
float EasingEffects::EaseInOutBounceD(float start, float end, float value) {
  const float e = end - start;
  if (value < 0.5f) return EaseInBounceD(0, e, value * 2);
  return EaseOutBounceD(0, e, value * 2 - 1);
}

float EasingEffects::EaseInBack(float start, float end, float value) {
  constexpr float s = kBackOvershoot;
  return (end - start) * value * value * ((s + 1) * value - s) + start;
}
float EasingEffects::EaseInBackD(float start, float end, float value) {
  constexpr float s = kBackOvershoot;
  return (end - start) * (3 * (s + 1) * value * value - 2 * s * value);
}
float EasingEffects::EaseOutBack(float start, float end, float value) {
  constexpr float s = kBackOvershoot;
  const float w = value - 1;
  return (end - start) * (w * w * ((s + 1) * w + s) + 1) + start;
}
float EasingEffects::EaseOutBackD(float start, float end, float value) {
  constexpr float s = kBackOvershoot;
  const float w = value - 1;
  return (end - start) * (3 * (s + 1) * w * w + 2 * s * w);
}
float EasingEffects::EaseInOutBack(float start, float end, float value) {
  constexpr float s = kBackInOutOvershoot;
  const float e = end - start;
  const float u = value * 2;
  if (u < 1) return e * 0.5f * (u * u * ((s + 1) * u - s)) + start;
  const float w = u - 2;
  return e * 0.5f * (w * w * ((s + 1) * w + s) + 2) + start;
}
float EasingEffects::EaseInOutBackD(float start, float end, float value) {
  constexpr float s = kBackInOutOvershoot;
  const float e = end - start;
  const float u = value * 2;
  if (u < 1) return e * (3 * (s + 1) * u * u - 2 * s * u);
  const float w = u - 2;
  return e * (3 * (s + 1) * w * w + 2 * s * w);
}

float EasingEffects::EaseInElastic(float start, float end, float value) {
  if (value == 0) return start;
  if (value == 1) return end;
  const float w = value - 1;
  return -(end - start) * std::pow(2.0f, 10 * w) * std::sin(ElasticAngle(w)) + start;
}
float EasingEffects::EaseInElasticD(float start, float end, float value) {
  const float w = value - 1;
  const float grow = std::pow(2.0f, 10 * w);
  const float angle = ElasticAngle(w);
  return -(end - start) * grow * (kExpoRate * std::sin(angle) + std::cos(angle) * (2 * kPi) / kElasticPeriod);
}
float EasingEffects::EaseOutElastic(float start, float end, float value) {
  if (value == 0) return start;
  if (value == 1) return end;
  const float e = end - start;
  return e * std::pow(2.0f, -10 * value) * std::sin(ElasticAngle(value)) + e + start;
}
float EasingEffects::EaseOutElasticD(float start, float end, float value) {
  const float fade = std::pow(2.0f, -10 * value);
  const float angle = ElasticAngle(value);
  return (end - start) * fade * (-kExpoRate * std::sin(angle) + std::cos(angle) * (2 * kPi) / kElasticPeriod);
}
float EasingEffects::EaseInOutElastic(float start, float end, float value) {
  if (value == 0) return start;
  if (value == 1) return end;
  const float e = end - start;
  const float w = value * 2 - 1;
  if (w < 0) return -0.5f * e * std::pow(2.0f, 10 * w) * std::sin(ElasticAngle(w)) + start;
  return 0.5f * e * std::pow(2.0f, -10 * w) * std::sin(ElasticAngle(w)) + e + start;
}
float EasingEffects::EaseInOutElasticD(float start, float end, float value) {
  const float e = end - start;
  const float w = value * 2 - 1;
  const float angle = ElasticAngle(w);
  const float wave = std::cos(angle) * (2 * kPi) / kElasticPeriod;
  if (w < 0) return -e * std::pow(2.0f, 10 * w) * (kExpoRate * std::sin(angle) + wave);
  return e * std::pow(2.0f, -10 * w) * (-kExpoRate * std::sin(angle) + wave);
}

namespace {

struct EasePair {
  EasingEffects::Function function;
  EasingEffects::Function derivative;
};

// In the order of EasingEffects::Ease.
constexpr std::array<EasePair, 32> kEases{{
    {EasingEffects::EaseInQuad, EasingEffects::EaseInQuadD},
    {EasingEffects::EaseOutQuad, EasingEffects::EaseOutQuadD},
    {EasingEffects::EaseInOutQuad, EasingEffects::EaseInOutQuadD},
    {EasingEffects::EaseInCubic, EasingEffects::EaseInCubicD},
    {EasingEffects::EaseOutCubic, EasingEffects::EaseOutCubicD},
    {EasingEffects::EaseInOutCubic, EasingEffects::EaseInOutCubicD},
    {EasingEffects::EaseInQuart, EasingEffects::EaseInQuartD},
    {EasingEffects::EaseOutQuart, EasingEffects::EaseOutQuartD},
    {EasingEffects::EaseInOutQuart, EasingEffects::EaseInOutQuartD},
    {EasingEffects::EaseInQuint, EasingEffects::EaseInQuintD},
    {EasingEffects::EaseOutQuint, EasingEffects::EaseOutQuintD},
    {EasingEffects::EaseInOutQuint, EasingEffects::EaseInOutQuintD},
    {EasingEffects::EaseInSine, EasingEffects::EaseInSineD},
    {EasingEffects::EaseOutSine, EasingEffects::EaseOutSineD},
    {EasingEffects::EaseInOutSine, EasingEffects::EaseInOutSineD},
    {EasingEffects::EaseInExpo, EasingEffects::EaseInExpoD},
    {EasingEffects::EaseOutExpo, EasingEffects::EaseOutExpoD},
    {EasingEffects::EaseInOutExpo, EasingEffects::EaseInOutExpoD},
    {EasingEffects::EaseInCirc, EasingEffects::EaseInCircD},
    {EasingEffects::EaseOutCirc, EasingEffects::EaseOutCircD},
    {EasingEffects::EaseInOutCirc, EasingEffects::EaseInOutCircD},
    {EasingEffects::Linear, EasingEffects::LinearD},
    {EasingEffects::Spring, EasingEffects::SpringD},
    {EasingEffects::EaseInBounce, EasingEffects::EaseInBounceD},
    {EasingEffects::EaseOutBounce, EasingEffects::EaseOutBounceD},
    {EasingEffects::EaseInOutBounce, EasingEffects::EaseInOutBounceD},
    {EasingEffects::EaseInBack, EasingEffects::EaseInBackD},
    {EasingEffects::EaseOutBack, EasingEffects::EaseOutBackD},
    {EasingEffects::EaseInOutBack, EasingEffects::EaseInOutBackD},
    {EasingEffects::EaseInElastic, EasingEffects::EaseInElasticD},
    {EasingEffects::EaseOutElastic, EasingEffects::EaseOutElasticD},
    {EasingEffects::EaseInOutElastic, EasingEffects::EaseInOutElasticD},
}};

const EasePair* Find(EasingEffects::Ease ease) {
  const auto index = static_cast<std::size_t>(ease);
  return index < kEases.size() ? &kEases[index] : nullptr;
}

}  // namespace

EasingEffects::Function EasingEffects::GetEasingFunction(Ease ease) {
  const EasePair* pair = Find(ease);
  return pair ? pair->function : nullptr;
}

EasingEffects::Function EasingEffects::GetEasingFunctionDerivative(Ease ease) {
  const EasePair* pair = Find(ease);
  return pair ? pair->derivative : nullptr;
}
