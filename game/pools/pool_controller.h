#pragma once

#include <string_view>

#include "game/effects/explosion_effect.h"
#include "game/effects/explosive_effects_data_so.h"
#include "game/items/collectable_item.h"
#include "game/items/collectable_items_data_so.h"
#include "game/items/explosive_item.h"
#include "game/items/explosive_items_data_so.h"
#include "game/items/item_system.h"
#include "game/pools/pool_controller_of.h"
#include "game/widgets/ui_dialogue.h"
#include "game/widgets/ui_interaction_dialog.h"
#include "game/widgets/ui_world_popup.h"

namespace PoolSystem {

// What the game pools: its items, explosion effects and world widgets.
struct PoolKinds {
  using Popup = UISystem::UIWorldPopup;
  using InteractionDialog = UISystem::UIInteractionDialog;
  using CharacterDialog = UISystem::UIDialogue;
  using Collectable = ItemSystem::CollectableItem;
  using CollectableType = ItemSystem::CollectableType;
  using Explosive = ItemSystem::ExplosiveItem;
  using ExplosiveType = ItemSystem::ExplosiveType;
  using ExplosionEffect = ::ExplosionEffect;
  using EffectType = ::EffectType;
  using CollectableItemsData = ItemSystem::CollectableItemsDataSO;
  using ExplosiveItemsData = ItemSystem::ExplosiveItemsDataSO;
  using ExplosiveEffectsData = ::ExplosiveEffectsDataSO;
  // The overload is picked by enum type alone, so the three enums must stay distinct types. `Take`
  // appends the result to a prefix such as "Collectable" to name the instance.
  static std::string_view Name(CollectableType type) { return ItemSystem::ToString(type); }
  static std::string_view Name(ExplosiveType type) { return ItemSystem::ToString(type); }
  // Used when an effect is requested by `EffectType`; a request by power level is named with the
  // number instead.
  static std::string_view Name(EffectType type) { return ToString(type); }
};

// The scene's pool service, found through PoolController::Instance().
using PoolController = PoolControllerOf<PoolKinds>;

}  // namespace PoolSystem
