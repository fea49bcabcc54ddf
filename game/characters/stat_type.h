#pragma once

#include <string_view>

#include "engine/core/enum_names.h"

// The character stats an upgrade raises.
enum class StatType {
  None = 0,
  Speed = 1,
  ExplosionCapacity = 2,
  CollectorCapacity = 3,
  ExplosionPower = 4,
  CollectorPower = 5,
};

inline constexpr engine::EnumName<StatType> kStatTypeNames[] = {
    {StatType::None, "None"},
    {StatType::Speed, "Speed"},
    {StatType::ExplosionCapacity, "ExplosionCapacity"},
    {StatType::CollectorCapacity, "CollectorCapacity"},
    {StatType::ExplosionPower, "ExplosionPower"},
    {StatType::CollectorPower, "CollectorPower"},
};

constexpr std::string_view ToString(StatType stat) { return engine::NameOf(kStatTypeNames, stat, "None"); }
