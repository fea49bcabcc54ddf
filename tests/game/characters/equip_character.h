#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/characters/base_controller.h"
#include "game/characters/base_data.h"
#include "game/characters/character_area.h"
#include "game/characters/stack_controller.h"

namespace blastyard::testing {

// Gives `character` on `object` the parts the player template gives it (stats, carry stack with
// its holder, hidden area ring) and initialises it; returns its data.
inline BaseData& EquipCharacter(engine::GameObject& object, BaseController& character, const BaseData::Stats& stats) {
  engine::Scene& scene = object.scene();
  BaseData& data = object.AddComponent<BaseData>();
  data.stats = stats;
  character.data = &data;
  character.stack = &object.AddComponent<StackController>();
  character.stack->holderParent = &scene.CreateObject("Holder", &object.transform()).transform();
  character.characterArea = &scene.CreateObject("Area", &object.transform()).AddComponent<CharacterArea>();
  character.characterArea->gameObject().SetActive(false);
  character.Initialize();
  return data;
}

}  // namespace blastyard::testing
