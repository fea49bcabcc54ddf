#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "game/characters/base_data.h"
#include "game/characters/character_area.h"
#include "game/characters/stack_controller.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/items/explosive_item.h"
#include "game/pools/pool_controller.h"
#include "game/widgets/ui_interaction_dialog.h"
#include "tests/game/characters/equip_character.h"
#include "tests/game/data/data_folder_fixture.h"

namespace characters_testing {

using ItemSystem::ExplosiveItem;
using ItemSystem::ExplosiveType;

// A scene with the save records, a pool service (fill dialogs, Level1 charges) and one character
// of type C with its stats, carry stack and area ring, initialised, standing at the origin.
template <class C>
class CharacterScene : public blastyard::testing::DataFolderTest {
 protected:
  CharacterScene() {
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    input = &engine.AddSystem(std::make_unique<engine::InputSystem>());
    gameData = &scene().CreateObject("GameData").template AddComponent<GameData>();
    core = &scene().CreateObject("GameCore").template AddComponent<GameCore>();
    pools = &scene().CreateObject("Pools").template AddComponent<PoolSystem::PoolController>();
    pools->dialogPrefab = &engine.blueprints().Register(
        "TestDialog", [](engine::GameObject& root) { root.AddComponent<UISystem::UIInteractionDialog>(); });
    pools->explosiveItemsData.Items = {{&engine.blueprints().Register("TestCharge",
                                                                      [](engine::GameObject& root) {
                                                                        root.AddComponent<ExplosiveItem>().type =
                                                                            ExplosiveType::Level1;
                                                                      }),
                                        ExplosiveType::Level1}};
    pools->Initialize();

    engine::GameObject& object = scene().CreateObject("Character");
    character = &object.AddComponent<C>();
    data = &blastyard::testing::EquipCharacter(object, *character, {5, 3, 4, 10, 2});
  }

  // A charge that has arrived on the character's stack.
  ExplosiveItem& Carry() {
    ExplosiveItem* charge = pools->GetExplosive(ExplosiveType::Level1);
    EXPECT_NE(charge, nullptr);
    charge->gameObject().SetActive(true);
    // The two calls follow each other directly, so the charge is on the stack without any frames
    // having to run.
    character->TryAddExplosive(*charge);
    character->AddExplosive(*charge);
    return *charge;
  }
  bool ringShown() const { return character->characterArea->gameObject().activeSelf(); }

  engine::InputSystem* input = nullptr;
  GameData* gameData = nullptr;
  GameCore* core = nullptr;  // without levels: it builds none
  PoolSystem::PoolController* pools = nullptr;
  C* character = nullptr;
  BaseData* data = nullptr;
};

}  // namespace characters_testing
