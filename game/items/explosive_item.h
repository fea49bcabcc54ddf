#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/items/base_item.h"
#include "game/items/item_system.h"

namespace engine {
class Collider;
}

namespace ItemSystem {

class BlastTarget;
class ItemArea;

// A charge of one grade. Carried on a character's stack, planted on the ground where it shows its
// blast ring, and set off by the detonator: it plays its blast and knocks off the building pieces
// around it.
class ExplosiveItem : public BaseItem {
 public:
  // A blast reaches half its radius around the upright stretch this far below and above the charge.
  static constexpr float kBlastHalfHeight = 3;

  ExplosiveType type = ExplosiveType::None;
  float radius = 1;  // blast radius, set when planted
  float damage = 1;  // handed to what the blast hits
  ItemArea* area = nullptr;

  ExplosiveType Type() const { return type; }

  // Live, ring sized and hidden; no animation.
  void Initialize() override;
  // Back to the explosives pool.
  void Return() override;
  // Also brings the blast back to the template's radius and damage, its ring hidden.
  void ResetForPool() override;
  void Awake() override;
  // Sets the blast radius and shows the ring.
  void Plant(float power);
  // Blast effect, damage, back to the pool.
  void Explode();
  // Knocks off the pieces within reach of the blast: a capsule 3 up and down, half the radius wide.
  void Damage();

 private:
  float templateRadius_ = 1;
  float templateDamage_ = 1;
  std::array<engine::Collider*, 100> overlapBuffer{};  // reused by every blast query
  std::vector<BlastTarget*> targetBuffer;              // the targets of one hit, reused
};

}  // namespace ItemSystem
