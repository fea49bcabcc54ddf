#pragma once

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/instance_cache.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/pools/object_pool.h"

namespace PoolSystem {

// An item or effect list: templates with the type (or power level) of each, the key of its pool.
template <class Key>
struct PoolTemplatesOf {
  struct Entry {
    const engine::Blueprint* prefab = nullptr;
    Key type{};
  };
  std::vector<Entry> Items;
};
using PoolTemplates = PoolTemplatesOf<int>;

// The scene's pool service: one pool per pop-up kind and one per collectable type, explosive type
// and explosion power level. It hands out named instances and takes them back; nothing it made is
// destroyed during play.
//
// `Kinds` names the pooled components and their type enums, and how a type is spelled:
//   Popup, InteractionDialog, CharacterDialog: components;
//   Collectable (field `type` of CollectableType), Explosive (`type`, ExplosiveType),
//   ExplosionEffect (`powerLevel`, int; EffectType names effect kinds by the same numbers);
//   static std::string_view Name(CollectableType / ExplosiveType / EffectType);
//   CollectableItemsData, ExplosiveItemsData, ExplosiveEffectsData: the template lists (PoolTemplatesOf).
template <class Kinds>
class PoolControllerOf : public engine::Component {
 public:
  using Popup = typename Kinds::Popup;
  using InteractionDialog = typename Kinds::InteractionDialog;
  using CharacterDialog = typename Kinds::CharacterDialog;
  using Collectable = typename Kinds::Collectable;
  using CollectableType = typename Kinds::CollectableType;
  using Explosive = typename Kinds::Explosive;
  using ExplosiveType = typename Kinds::ExplosiveType;
  using ExplosionEffect = typename Kinds::ExplosionEffect;
  using EffectType = typename Kinds::EffectType;

  static PoolControllerOf* Instance() { return engine::FindCachedInstance(_Instance); }

  const engine::Blueprint* popupPrefab = nullptr;
  const engine::Blueprint* dialogPrefab = nullptr;
  const engine::Blueprint* characterDialogPrefab = nullptr;
  typename Kinds::CollectableItemsData collectableItemItemsData;
  typename Kinds::ExplosiveItemsData explosiveItemsData;
  typename Kinds::ExplosiveEffectsData explosiveEffectsData;

  void Initialize() {
    popupPool = ObjectPool<Popup>(*this, popupPrefab, 10, &WayBack<Popup, &PoolControllerOf::ReturnPopup>);
    dialogPool = ObjectPool<InteractionDialog>(*this, dialogPrefab, 10,
                                               &WayBack<InteractionDialog, &PoolControllerOf::ReturnInteractionDialog>);
    characterPool = ObjectPool<CharacterDialog>(*this, characterDialogPrefab, 4,
                                                &WayBack<CharacterDialog, &PoolControllerOf::ReturnCharacterDialog>);
    BuildPools(collectablesPoolList, collectableItemItemsData, 5,
               &WayBack<Collectable, &PoolControllerOf::ReturnCollectable>);
    BuildPools(explosivesPoolList, explosiveItemsData, 5, &WayBack<Explosive, &PoolControllerOf::ReturnExplosive>);
    BuildPools(explosivesEffectsPoolList, explosiveEffectsData, 10,
               &WayBack<ExplosionEffect, &PoolControllerOf::ReturnExplosiveEffect>);
  }

  Collectable* GetCollectable(CollectableType type) {
    Collectable* item = Take(collectablesPoolList, static_cast<int>(type), Kinds::Name(type), "Collectable");
    if (item) AddActiveResource(*item);
    return item;
  }
  void ReturnCollectable(Collectable& item) {
    const int type = static_cast<int>(item.type);
    if (type < 0) return;
    RemoveActiveResource(item);
    GiveBack(collectablesPoolList, type, Kinds::Name(item.type), item);
  }
  // A type whose list runs empty counts as having none; the emptied list is kept for reuse, so
  // spawning and collecting debris allocates nothing in steady play.
  void AddActiveResource(Collectable& item) { activeCollectables[static_cast<int>(item.type)].emplace_back(&item); }
  void RemoveActiveResource(Collectable& item) {
    const auto found = activeCollectables.find(static_cast<int>(item.type));
    if (found == activeCollectables.end()) return;
    std::erase_if(found->second, [&](const engine::Ref<Collectable>& active) { return active.Get() == &item; });
  }
  // A new list of the collectables of `type` handed out and not returned, or nothing when there are none.
  std::optional<std::vector<Collectable*>> GetActiveResources(CollectableType type) const {
    const auto found = activeCollectables.find(static_cast<int>(type));
    if (found == activeCollectables.end() || found->second.empty()) return std::nullopt;
    std::vector<Collectable*> copy;
    for (const engine::Ref<Collectable>& item : found->second) {
      if (Collectable* live = item.Get()) copy.push_back(live);
    }
    return copy;
  }

  // Grows the pool of `type` to at least `count` instances, so that what a mission can have out at
  // once is made while it loads rather than in the frames of play that first ask for it.
  void ReserveCollectables(CollectableType type, int count) {
    Reserve(collectablesPoolList, static_cast<int>(type), count);
  }
  void ReserveExplosives(ExplosiveType type, int count) { Reserve(explosivesPoolList, static_cast<int>(type), count); }
  // The instances made so far, free or in use.
  int pooledObjects() const { return this->transform().childCount(); }

  Explosive* GetExplosive(ExplosiveType type) {
    return Take(explosivesPoolList, static_cast<int>(type), Kinds::Name(type), "Explosive");
  }
  void ReturnExplosive(Explosive& item) {
    if (static_cast<int>(item.type) < 0) return;
    GiveBack(explosivesPoolList, static_cast<int>(item.type), Kinds::Name(item.type), item);
  }

  ExplosionEffect* GetExplosiveEffect(EffectType type) {
    return Take(explosivesEffectsPoolList, static_cast<int>(type), Kinds::Name(type), "ExplosionEffect");
  }
  ExplosionEffect* GetExplosiveEffect(int powerLevel) {
    const fmt::format_int number(powerLevel);
    numberBuffer_.assign(number.data(), number.size());
    return Take(explosivesEffectsPoolList, powerLevel, numberBuffer_, "ExplosionEffect_");
  }
  void ReturnExplosiveEffect(ExplosionEffect& item) {
    const fmt::format_int number(item.powerLevel);
    numberBuffer_.assign(number.data(), number.size());
    GiveBack(explosivesEffectsPoolList, item.powerLevel, numberBuffer_, item);
  }

  Popup* GetPopup() { return Named(popupPool.Get(), "Popup"); }
  void ReturnPopup(Popup& item) { popupPool.Return(item); }
  InteractionDialog* GetInteractionDialog() { return Named(dialogPool.Get(), "FillDialog"); }
  void ReturnInteractionDialog(InteractionDialog& item) { dialogPool.Return(item); }
  CharacterDialog* GetCharacterDialog() { return Named(characterPool.Get(), "CharacterDialog"); }
  void ReturnCharacterDialog(CharacterDialog& item) { characterPool.Return(item); }

  // Takes every pooled object back, wherever it is and whoever holds it.
  void ResetPools() {
    for (auto& entry : collectablesPoolList) entry.second.Reset();
    for (auto& entry : explosivesPoolList) entry.second.Reset();
    for (auto& entry : explosivesEffectsPoolList) entry.second.Reset();
    characterPool.Reset();
    dialogPool.Reset();
    popupPool.Reset();
    for (auto& entry : activeCollectables) entry.second.clear();
    engine::Log::Info("PoolController : ResetPools : {} pooled objects", pooledObjects());
  }

 private:
  // How an instance this controller made gives itself back (PoolReturn), whoever holds it then.
  template <class T, void (PoolControllerOf::*Back)(T&)>
  static void WayBack(engine::Component& owner, engine::Component& item) {
    (static_cast<PoolControllerOf&>(owner).*Back)(static_cast<T&>(item));
  }

  template <class T, class Templates>
  void BuildPools(std::map<int, ObjectPool<T>>& pools, const Templates& templates, int amount, PoolReturn::Way way) {
    for (const auto& entry : templates.Items) {
      const int key = static_cast<int>(entry.type);
      if (!pools.contains(key)) pools.emplace(key, ObjectPool<T>(*this, entry.prefab, amount, way));
    }
  }

  template <class T>
  static void Reserve(std::map<int, ObjectPool<T>>& pools, int key, int count) {
    const auto found = pools.find(key);
    if (found != pools.end()) found->second.Reserve(count);
  }

  template <class T>
  ObjectPool<T>* PoolOf(std::map<int, ObjectPool<T>>& pools, int key, std::string_view id) {
    const auto found = pools.find(key);
    if (found != pools.end()) return &found->second;
    engine::Log::Error("Error! id: {0}, index: {1}, count: {2}", id, key, pools.size());
    return nullptr;
  }

  template <class T>
  T* Take(std::map<int, ObjectPool<T>>& pools, int key, std::string_view id, std::string_view namePrefix) {
    ObjectPool<T>* pool = PoolOf(pools, key, id);
    if (!pool) return nullptr;
    T* item = pool->Get();
    if (item) {
      // Built in a kept buffer: handing out an instance allocates nothing once names have been seen.
      nameBuffer_.assign(namePrefix).append(id);
      item->gameObject().SetName(nameBuffer_);
    }
    return item;
  }

  template <class T>
  void GiveBack(std::map<int, ObjectPool<T>>& pools, int key, std::string_view id, T& item) {
    if (ObjectPool<T>* pool = PoolOf(pools, key, id)) pool->Return(item);
  }

  template <class T>
  static T* Named(T* item, std::string_view name) {
    if (item) item->gameObject().SetName(name);
    return item;
  }

  static inline engine::Ref<PoolControllerOf> _Instance;
  ObjectPool<Popup> popupPool;
  ObjectPool<InteractionDialog> dialogPool;
  ObjectPool<CharacterDialog> characterPool;
  std::map<int, ObjectPool<Collectable>> collectablesPoolList;
  std::map<int, std::vector<engine::Ref<Collectable>>> activeCollectables;
  std::map<int, ObjectPool<Explosive>> explosivesPoolList;
  std::map<int, ObjectPool<ExplosionEffect>> explosivesEffectsPoolList;
  std::string nameBuffer_;
  std::string numberBuffer_;
};

}  // namespace PoolSystem
