#pragma once

#include <cstdint>
#include <string_view>

// The kinds of short effects; the value is also the index of the kind's entry in the effect list.
// The last three are this game's own: dust where debris lands, the pop of money appearing at the
// sell point, and the sparkle of a completed sale or purchase.
enum class VFXType : std::int32_t {
  Muzzle = 0,
  Hit = 1,
  ExplosionFire075 = 2,
  ExplosionFire125 = 3,
  ExplosionFire200 = 4,
  BurnFire = 5,
  BuffYellow = 6,
  BuffWideYellow = 7,
  ExplosionSmokeRay = 8,
  DebrisDust = 9,
  MoneyPop = 10,
};

inline constexpr int kVFXTypeCount = 11;

constexpr std::string_view ToString(VFXType type) {
  switch (type) {
    case VFXType::Muzzle: return "Muzzle";
    case VFXType::Hit: return "Hit";
    case VFXType::ExplosionFire075: return "ExplosionFire075";
    case VFXType::ExplosionFire125: return "ExplosionFire125";
    case VFXType::ExplosionFire200: return "ExplosionFire200";
    case VFXType::BurnFire: return "BurnFire";
    case VFXType::BuffYellow: return "BuffYellow";
    case VFXType::BuffWideYellow: return "BuffWideYellow";
    case VFXType::ExplosionSmokeRay: return "ExplosionSmokeRay";
    case VFXType::DebrisDust: return "DebrisDust";
    case VFXType::MoneyPop: return "MoneyPop";
  }
  return "";
}
