#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "game/pools/pool_controller_of.h"

// Small stand-ins for the pooled items, effects and widgets, in namespaces like the game's.
namespace pool_stand_ins {

// Counts the pool's resets of a stand-in.
struct Resettable : engine::Component {
  int resets = 0;
  void ResetForPool() { ++resets; }
};

namespace ItemSystem {
enum class CollectableType { None = 0, Money = 1, Stone = 2, Wood = 3, Metal = 4 };
enum class ExplosiveType { None = 0, Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4 };
struct CollectableItem : Resettable {
  CollectableType type = CollectableType::None;
  int awakeCount = 0;
  void Awake() override { ++awakeCount; }
};
struct ExplosiveItem : Resettable {
  ExplosiveType type = ExplosiveType::None;
};
}  // namespace ItemSystem

namespace UISystem {
struct UIWorldPopup : Resettable {};
struct UIInteractionDialog : Resettable {};
struct UIDialogue : Resettable {};
}  // namespace UISystem

using ItemSystem::CollectableItem;
using ItemSystem::CollectableType;
using ItemSystem::ExplosiveItem;
using ItemSystem::ExplosiveType;
using UISystem::UIDialogue;
using UISystem::UIInteractionDialog;
using UISystem::UIWorldPopup;

enum class EffectType { None = 0, Small = 1, Big = 2 };
struct ExplosionEffect : Resettable {
  int powerLevel = 0;
};

struct TestKinds {
  using Popup = UIWorldPopup;
  using InteractionDialog = UIInteractionDialog;
  using CharacterDialog = UIDialogue;
  using Collectable = CollectableItem;
  using CollectableType = ItemSystem::CollectableType;
  using Explosive = ExplosiveItem;
  using ExplosiveType = ItemSystem::ExplosiveType;
  using ExplosionEffect = pool_stand_ins::ExplosionEffect;
  using EffectType = pool_stand_ins::EffectType;
  using CollectableItemsData = PoolSystem::PoolTemplates;
  using ExplosiveItemsData = PoolSystem::PoolTemplates;
  using ExplosiveEffectsData = PoolSystem::PoolTemplates;
  // The enum value is the position in the array, so Wood = 3 gives names[3]; a new enumerator
  // needs its word at the same position. The views point at string literals and stay valid after
  // the local array is gone.
  static std::string_view Name(CollectableType type) {
    constexpr std::string_view names[] = {"None", "Money", "Stone", "Wood", "Metal"};
    return names[static_cast<int>(type)];
  }
  static std::string_view Name(ExplosiveType type) {
    constexpr std::string_view names[] = {"None", "Level1", "Level2", "Level3", "Level4"};
    return names[static_cast<int>(type)];
  }
  static std::string_view Name(EffectType type) {
    constexpr std::string_view names[] = {"None", "Small", "Big"};
    return names[static_cast<int>(type)];
  }
};
using PoolController = PoolSystem::PoolControllerOf<TestKinds>;

}  // namespace pool_stand_ins
