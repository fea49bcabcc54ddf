#pragma once

#include <cstdint>
#include <string_view>

// The kinds of items that travel through the world.
namespace ItemSystem {

// Saved as its number; the name of a resource kind ("Stone", "Wood", "Metal") keys its saved values.
enum class CollectableType : std::int32_t { None = 0, Money = 1, Stone = 2, Wood = 3, Metal = 4 };

// The grade of an explosive: picks its template and its explosion effect.
enum class ExplosiveType : std::int32_t { None = 0, Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4 };

// The value's name as written in the enum; "" for a number outside it.
constexpr std::string_view ToString(CollectableType type) {
  switch (type) {
    case CollectableType::None: return "None";
    case CollectableType::Money: return "Money";
    case CollectableType::Stone: return "Stone";
    case CollectableType::Wood: return "Wood";
    case CollectableType::Metal: return "Metal";
  }
  return "";
}

constexpr std::string_view ToString(ExplosiveType type) {
  switch (type) {
    case ExplosiveType::None: return "None";
    case ExplosiveType::Level1: return "Level1";
    case ExplosiveType::Level2: return "Level2";
    case ExplosiveType::Level3: return "Level3";
    case ExplosiveType::Level4: return "Level4";
  }
  return "";
}

}  // namespace ItemSystem
