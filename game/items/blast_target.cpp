#include "game/items/blast_target.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace ItemSystem {

void DamageTargets(std::span<engine::Collider* const> hits, std::vector<BlastTarget*>& targets, float value,
                   glm::vec3 origin, float power, float radius) {
  for (engine::Collider* hit : hits) {
    targets.clear();
    hit->gameObject().GetComponents(targets);
    for (BlastTarget* target : targets) target->Damage(value, origin, power, radius);
  }
}

}  // namespace ItemSystem
