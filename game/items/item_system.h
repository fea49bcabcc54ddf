#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/enum_names.h"

// The kinds of items that travel through the world.
namespace ItemSystem {

// Saved as its number; the name of a resource kind ("Stone", "Wood", "Metal") keys its saved values.
enum class CollectableType : std::int32_t { None = 0, Money = 1, Stone = 2, Wood = 3, Metal = 4 };

// The grade of an explosive: picks its template and its explosion effect.
enum class ExplosiveType : std::int32_t { None = 0, Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4 };

inline constexpr engine::EnumName<CollectableType> kCollectableTypeNames[] = {
    {CollectableType::None, "None"}, {CollectableType::Money, "Money"}, {CollectableType::Stone, "Stone"},
    {CollectableType::Wood, "Wood"}, {CollectableType::Metal, "Metal"},
};

inline constexpr engine::EnumName<ExplosiveType> kExplosiveTypeNames[] = {
    {ExplosiveType::None, "None"},     {ExplosiveType::Level1, "Level1"}, {ExplosiveType::Level2, "Level2"},
    {ExplosiveType::Level3, "Level3"}, {ExplosiveType::Level4, "Level4"},
};

// The kinds of debris a building is made of and the collector carries.
inline constexpr CollectableType kResources[] = {CollectableType::Stone, CollectableType::Wood, CollectableType::Metal};

// The value's name as written in the enum; "" for a number outside it.
constexpr std::string_view ToString(CollectableType type) { return engine::NameOf(kCollectableTypeNames, type); }
constexpr std::string_view ToString(ExplosiveType type) { return engine::NameOf(kExplosiveTypeNames, type); }

// The resource of that name; none for any other name (money included), which the caller reports.
constexpr std::optional<CollectableType> ResourceNamed(std::string_view name) {
  const std::optional<CollectableType> type = engine::ValueNamed(kCollectableTypeNames, name);
  for (const CollectableType resource : kResources) {
    if (type == resource) return type;
  }
  return std::nullopt;
}

}  // namespace ItemSystem
