#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/key_code.h"
#include "engine/routine/routines.h"
#include "game/items/item_system.h"

namespace ItemSystem {
class ExplosiveItem;
}

// A keyboard tool for staging explosions: one key drops an explosive of the chosen grade at the
// player's feet, another fires every dropped one in order under the camera's house close-up.
class CreativeManager : public engine::Component {
 public:
  static CreativeManager* Instance();

  engine::KeyCode DisableExplosionDamageKey = engine::KeyCode::Q;
  bool DisableExplosionDamage = false;
  engine::KeyCode EnableDisableCharacterRagdoll = engine::KeyCode::E;
  bool CharacterRagdoll = false;
  float CustomExplosionRadius = 3;
  float CustomExplosionScale = 0.5f;
  float CustomExplosionPower = 400;
  ItemSystem::ExplosiveType CustomExplosionType = ItemSystem::ExplosiveType::None;
  engine::KeyCode CustomExplosivePlant = engine::KeyCode::A;
  engine::KeyCode CustomExplosiveExplode = engine::KeyCode::D;

  void Update() override;
  void StartExplosion();

  bool exploding() const { return explosionCoroutine != engine::RoutineHandle{}; }
  std::size_t droppedCount() const { return explosives.size(); }

 private:
  void DropExplosive();
  engine::Routine ExplosionRoutine();

  static engine::Ref<CreativeManager> _Instance;
  std::vector<ItemSystem::ExplosiveItem*> explosives;
  engine::RoutineHandle explosionCoroutine;
};
