#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

inline constexpr int kSFXTypeCount = 10;

constexpr std::string_view ToString(SFXType type) {
  switch (type) {
    case SFXType::Spawn_1: return "Spawn_1";
    case SFXType::Spawn_2: return "Spawn_2";
    case SFXType::Spawn_3: return "Spawn_3";
    case SFXType::Explosion: return "Explosion";
    case SFXType::Vacuum: return "Vacuum";
    case SFXType::Pop: return "Pop";
    case SFXType::Coin: return "Coin";
    case SFXType::Whoosh: return "Whoosh";
    case SFXType::Click: return "Click";
    case SFXType::Upgrade: return "Upgrade";
  }
  return "";
}

constexpr std::optional<SFXType> ParseSFXType(std::string_view name) {
  for (int i = 0; i < kSFXTypeCount; ++i) {
    if (ToString(static_cast<SFXType>(i)) == name) return static_cast<SFXType>(i);
  }
  return std::nullopt;
}
