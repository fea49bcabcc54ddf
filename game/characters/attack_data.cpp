/*
 * Stores an attack's two parties and the unit direction between them, left zero when their
 * positions coincide.
 */
#include "game/characters/attack_data.h"

#include "game/characters/base_controller.h"

AttackData::AttackData(BaseController* target, BaseController* source) : _target(target), _source(source) {
  if (target && source) {
    const glm::vec3 d = target->Position() - source->Position();
    if (glm::dot(d, d) > 0) direction = glm::normalize(d);
  }
}
