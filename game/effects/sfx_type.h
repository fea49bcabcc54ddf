#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/core/enum_names.h"

// The kinds of sound effects. After the three spawn sounds come this game's own: the blast, the
// collector's hum, pops, coins, whooshes, clicks and the fanfare of an upgrade or a purchase.
enum class SFXType : std::int32_t {
  Spawn_1 = 0,
  Spawn_2 = 1,
  Spawn_3 = 2,
  Explosion = 3,
  Vacuum = 4,
  Pop = 5,
  Coin = 6,
  Whoosh = 7,
  Click = 8,
  Upgrade = 9,
};

inline constexpr engine::EnumName<SFXType> kSFXTypeNames[] = {
    {SFXType::Spawn_1, "Spawn_1"},     {SFXType::Spawn_2, "Spawn_2"}, {SFXType::Spawn_3, "Spawn_3"},
    {SFXType::Explosion, "Explosion"}, {SFXType::Vacuum, "Vacuum"},   {SFXType::Pop, "Pop"},
    {SFXType::Coin, "Coin"},           {SFXType::Whoosh, "Whoosh"},   {SFXType::Click, "Click"},
    {SFXType::Upgrade, "Upgrade"},
};

inline constexpr int kSFXTypeCount = static_cast<int>(std::size(kSFXTypeNames));

constexpr std::string_view ToString(SFXType type) { return engine::NameOf(kSFXTypeNames, type); }

constexpr std::optional<SFXType> ParseSFXType(std::string_view name) { return engine::ValueNamed(kSFXTypeNames, name); }
