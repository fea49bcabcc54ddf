#pragma once

#include <cstdint>
#include <string_view>

// The kinds of short effects; the value is also the index of the kind's entry in the effect list.
// The last is this game's own: the pop of money landing on the sell point's grid.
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
  MoneyPop = 9,
};

inline constexpr int kVFXTypeCount = 10;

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
    case VFXType::MoneyPop: return "MoneyPop";
  }
  return "";
}
