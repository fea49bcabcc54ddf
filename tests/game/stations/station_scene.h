#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/effects/effect_blueprints.h"
#include "content/items/pool_templates.h"
#include "content/stations/station_blueprints.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "game/characters/base_controller.h"
#include "game/characters/base_data.h"
#include "game/characters/character_area.h"
#include "game/characters/stack_controller.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/items/collectable_item.h"
#include "game/items/explosive_item.h"
#include "game/pools/pool_controller.h"
#include "game/world/interaction_object.h"
#include "game/world/interaction_trigger.h"
#include "tests/game/characters/equip_character.h"
#include "tests/game/data/data_folder_fixture.h"

namespace stations_testing {

using ItemSystem::CollectableItem;
using ItemSystem::CollectableType;
using ItemSystem::ExplosiveItem;
using ItemSystem::ExplosiveType;

// The save records, the game's item templates in the pool service, the effect and sound services,
// the station blueprints and one character (stats: speed 5, 3 explosives, power 4, collector 10,
// collector power 4) with a capsule the station triggers see. Stations are placed away from it.
class StationScene : public blastyard::testing::DataFolderTest {
 protected:
  StationScene() {
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioSettings{.useDummyDriver = true}));
    content::stations::RegisterStationBlueprints(engine.blueprints());
    gameData = &scene().CreateObject("GameData").AddComponent<GameData>();
    core = &scene().CreateObject("GameCore").AddComponent<GameCore>();
    pools = &scene().CreateObject("Pools").AddComponent<PoolSystem::PoolController>();
    content::items::ConfigurePoolController(*pools);
    pools->Initialize();
    content::effects::AddEffectServices(scene().CreateObject("Effects").transform());

    engine::GameObject& object = scene().CreateObject("Character");
    object.transform().SetPosition({0, 0, -20});
    object.AddComponent<engine::CapsuleCollider>();
    character = &object.AddComponent<BaseController>();
    data = &blastyard::testing::EquipCharacter(object, *character, {5, 3, 4, 10, 4});
    Frames(1);
  }

  // A station of the blueprint `name` at `position`, configured before it wakes.
  template <class T>
  T& Place(const std::string& name, glm::vec3 position, const std::function<void(T&)>& configure = {}) {
    engine::GameObject* object = scene().Instantiate(name, nullptr, [&](engine::GameObject& root) {
      root.transform().SetPosition(position);
      if (configure) configure(*root.GetComponent<T>());
    });
    EXPECT_NE(object, nullptr);
    return *object->GetComponent<T>();
  }

  // The character steps onto (or off) a pad and stands still there.
  void StandOn(const InteractionObject& station) {
    character->transform().SetPosition(station.trigger->transform().position());
    character->SetIsMoving(false);
  }
  void Leave() { character->transform().SetPosition({0, 0, -20}); }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  ExplosiveItem& Carry() {
    ExplosiveItem* charge = pools->GetExplosive(ExplosiveType::Level1);
    EXPECT_NE(charge, nullptr);
    charge->gameObject().SetActive(true);
    character->TryAddExplosive(*charge);
    character->AddExplosive(*charge);
    return *charge;
  }
  // Resources the collector holds, as the suction counts them.
  void Load(CollectableType type, int amount) {
    ValueContainer& value = gameData->GetValue(ItemSystem::ToString(type));
    value.Game(value.Game() + amount);
  }
  bool Logged(const std::string& text) const {
    for (const engine::LogLine& line : engine::Log::History()) {
      if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
  }

  GameData* gameData = nullptr;
  GameCore* core = nullptr;
  PoolSystem::PoolController* pools = nullptr;
  BaseController* character = nullptr;
  BaseData* data = nullptr;
};

}  // namespace stations_testing
