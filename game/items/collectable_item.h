#pragma once

#include <cstdint>
#include <functional>

#include "game/items/base_item.h"
#include "game/items/item_collector.h"
#include "game/items/item_system.h"

namespace engine {
class Collider;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace ItemSystem {

// Debris of a resource kind, or money. It rests on the ground (debris: solid collider, found by the
// collector) or at the sell point (money: trigger collider, picked up by touch), is counted the
// moment it is picked up and then flies off and goes back to its pool.
class CollectableItem : public BaseItem {
 public:
  CollectableType type = CollectableType::None;
  // Run once with the item when it is picked up, then cleared.
  std::function<void(BaseItem&)> OnCollect;
  int sellValue = 1;  // money paid for one at the sell point; for money lying there, the amount saved with it
  engine::ParticleSystem* landingPuff = nullptr;  // the little dust cloud of a landing, set by the template

  CollectableType Type() const { return type; }

  // Live, with the small hop and the dust puff of a landing piece.
  void Initialize() override;
  // Live without the hop (items restored from a save).
  void InitializeNoAnimation();
  // Back to the collectables pool.
  void Return() override;
  // Also forgets the pick-up handler of its last holder and the value it was given.
  void ResetForPool() override;
  // How often it went back to its pool: a holder that keeps it for later can tell whether it is
  // still the same use of the item.
  std::uint32_t timesReturned() const { return timesReturned_; }
  void Awake() override;
  // Picked up by a character: counted at once, then flies into its stack's anchor.
  void Collect(ItemCollector& collector);
  // Picked up by the collector: counted at once, then flies straight into `target`.
  void CollectDirect(ItemCollector& collector, engine::Transform& target);
  // The arrival of every pick-up: collider solid again, model reset, back to the pool.
  void Collected();

  // A character touching a resting item (money at the sell point) picks it up.
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  int templateSellValue_ = 1;
  std::uint32_t timesReturned_ = 0;

  // The first steps of every pick-up, up to the counting; false when the item was already taken.
  bool PickUp(ItemCollector& collector);
};

}  // namespace ItemSystem
