#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/items/pool_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/setup/engine_setup.h"
#include "game/items/item_area.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

using ItemSystem::CollectableType;
using ItemSystem::ExplosiveType;

// The pool service over the game's own templates, as the game scene builds it.
class ItemTemplates : public engine::testing::EngineTest {
 protected:
  ItemTemplates() {
    engine::SetUpEngine(engine);
    pools = &scene().CreateObject("PoolController").AddComponent<PoolSystem::PoolController>();
    content::items::ConfigurePoolController(*pools);
    // Cleared after set-up and before Initialize, so the log checks see only messages from the
    // building of the pools onwards.
    engine::Log::ClearHistory();
    pools->Initialize();
  }
  PoolSystem::PoolController* pools = nullptr;
};

TEST_F(ItemTemplates, EveryKindTheGameAsksForHasAPoolAndNothingIsMissing) {
  for (CollectableType type :
       {CollectableType::Money, CollectableType::Stone, CollectableType::Wood, CollectableType::Metal}) {
    SCOPED_TRACE(std::string(ItemSystem::ToString(type)));
    ItemSystem::CollectableItem* item = pools->GetCollectable(type);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type, type);
    ASSERT_NE(item->visual, nullptr);
    ASSERT_NE(item->baseCollider, nullptr);
    EXPECT_FALSE(item->baseCollider->enabled()) << "lies without collision until placed";
    EXPECT_EQ(item->gameObject().layer(), 12) << "found by the collector's query";
    EXPECT_NE(item->visual->gameObject().GetComponentInChildren<engine::MeshRenderer>(true), nullptr);
  }
  for (int grade = 1; grade <= 4; ++grade) {
    const auto type = static_cast<ExplosiveType>(grade);
    SCOPED_TRACE(std::string(ItemSystem::ToString(type)));
    ItemSystem::ExplosiveItem* item = pools->GetExplosive(type);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type, type);
    ASSERT_NE(item->area, nullptr);
    EXPECT_NE(item->area->closedCircle, nullptr);
    EXPECT_NE(item->area->regularPolygon, nullptr);
    ExplosionEffect* blast = pools->GetExplosiveEffect(grade);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->powerLevel, grade);
    EXPECT_NE(blast->main, nullptr);
  }
  EXPECT_NE(pools->GetInteractionDialog(), nullptr);
  EXPECT_NE(pools->GetPopup(), nullptr);
  EXPECT_NE(pools->GetCharacterDialog(), nullptr);
  EXPECT_FALSE(engine::Log::Contains("Error!"));
  EXPECT_FALSE(engine::Log::Contains("no "));  // the asset registry knows every mesh, material and sprite
}

TEST_F(ItemTemplates, DebrisOfAKindSharesMeshesAndMaterials) {
  std::set<const engine::Mesh*> meshes;
  std::set<const engine::Material*> materials;
  // None of the 30 items is returned, so the pool has to supply distinct ones; were a mesh made
  // for each, the set would hold 30 addresses.
  for (int i = 0; i < 30; ++i) {
    ItemSystem::CollectableItem* item = pools->GetCollectable(CollectableType::Stone);
    ASSERT_NE(item, nullptr);
    const auto* renderer = item->visual->gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    meshes.insert(renderer->mesh().get());
    materials.insert(renderer->material().get());
  }
  EXPECT_LE(meshes.size(), 3u);
  EXPECT_LE(materials.size(), 2u);
}

}  // namespace
