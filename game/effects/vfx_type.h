#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/core/enum_names.h"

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

inline constexpr engine::EnumName<VFXType> kVFXTypeNames[] = {
    {VFXType::Muzzle, "Muzzle"},
    {VFXType::Hit, "Hit"},
    {VFXType::ExplosionFire075, "ExplosionFire075"},
    {VFXType::ExplosionFire125, "ExplosionFire125"},
    {VFXType::ExplosionFire200, "ExplosionFire200"},
    {VFXType::BurnFire, "BurnFire"},
    {VFXType::BuffYellow, "BuffYellow"},
    {VFXType::BuffWideYellow, "BuffWideYellow"},
    {VFXType::ExplosionSmokeRay, "ExplosionSmokeRay"},
    {VFXType::MoneyPop, "MoneyPop"},
};

inline constexpr int kVFXTypeCount = static_cast<int>(std::size(kVFXTypeNames));

constexpr std::string_view ToString(VFXType type) { return engine::NameOf(kVFXTypeNames, type); }
