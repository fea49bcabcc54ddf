#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/effects/closed_circle.h"
#include "game/effects/explosion_effect.h"
#include "game/effects/regular_polygon.h"
#include "game/items/collectable_item.h"
#include "game/items/explosive_item.h"
#include "game/items/item_area.h"
#include "game/pools/pool_controller.h"
#include "tests/game/data/data_folder_fixture.h"

namespace items_testing {

using ItemSystem::CollectableItem;
using ItemSystem::CollectableType;
using ItemSystem::ExplosiveItem;
using ItemSystem::ExplosiveType;

// In an empty data folder: a physics world and a pool service over small item templates: Wood and Money collectables
// with a model child and a box collider, a Level2 explosive with its ground ring, and its blast effect.
class ItemScene : public blastyard::testing::DataFolderTest {
 protected:
  ItemScene() {
    // Comes before anything is created, since the collectable templates carry colliders that need
    // a physics world.
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    pools = &scene().CreateObject("Pools").AddComponent<PoolSystem::PoolController>();
    // The type is given twice, once for the component inside the template and once as the key of
    // the entry, and the two must agree.
    pools->collectableItemItemsData.Items = {{Collectable("Wood", CollectableType::Wood), CollectableType::Wood},
                                             {Collectable("Money", CollectableType::Money), CollectableType::Money}};
    // Level2 is the only grade with a template. Asking for another one logs an error and gives
    // null, which some tests rely on.
    pools->explosiveItemsData.Items = {{Explosive("Bomb", ExplosiveType::Level2), ExplosiveType::Level2}};
    // The effect is keyed by a plain power level; 2 is the one a Level2 explosive plays.
    pools->explosiveEffectsData.Items = {{Effect("Blast", 2), 2}};
    // The function runs on the root of a new instance, so the pointers it sets lead to that
    // instance's own canvas group and fill image.
    pools->dialogPrefab = &engine.blueprints().Register("Dialog", [](engine::GameObject& root) {
      auto& dialog = root.AddComponent<UISystem::UIInteractionDialog>();
      root.AddComponent<engine::Canvas>().SetRenderMode(engine::CanvasRenderMode::WorldSpace);
      dialog.canvasGroup = &root.AddComponent<engine::CanvasGroup>();
      // The child gets its rect transform first and its image after that; the popup text and the
      // quote below are made the same way.
      dialog.fill = &engine::RequireRectTransform(root.scene().CreateObject("Fill", &root.transform()))
                         .gameObject()
                         .AddComponent<engine::Image>();
    });
    pools->popupPrefab = &engine.blueprints().Register("Popup", [](engine::GameObject& root) {
      auto& popup = root.AddComponent<UISystem::UIWorldPopup>();
      root.AddComponent<engine::Canvas>().SetRenderMode(engine::CanvasRenderMode::WorldSpace);
      popup.canvasGroup = &root.AddComponent<engine::CanvasGroup>();
      popup.description = &engine::RequireRectTransform(root.scene().CreateObject("Text", &root.transform()))
                               .gameObject()
                               .AddComponent<engine::Text>();
    });
    pools->characterDialogPrefab = &engine.blueprints().Register("Bubble", [](engine::GameObject& root) {
      auto& bubble = root.AddComponent<UISystem::UIDialogue>();
      root.AddComponent<engine::Canvas>().SetRenderMode(engine::CanvasRenderMode::WorldSpace);
      engine::GameObject& quote = root.scene().CreateObject("Quote", &root.transform());
      bubble.quoteText = &engine::RequireRectTransform(quote).gameObject().AddComponent<engine::Text>();
      // Sits on the same object as the quote text, so that the layout applies to the text itself.
      bubble.layoutElement = &quote.AddComponent<engine::LayoutElement>();
    });
    // Must stay last: the pools are set up from the tables and prefabs assigned above.
    pools->Initialize();
  }

  // The build function runs later, when an instance is made, so it captures the type by value. The
  // blueprint stays with the engine's registry and the caller only gets a pointer to it.
  const engine::Blueprint* Collectable(const char* name, CollectableType type) {
    return &engine.blueprints().Register(name, [type](engine::GameObject& root) {
      root.AddComponent<engine::BoxCollider>();
      auto& item = root.AddComponent<CollectableItem>();
      item.type = type;
      item.visual = &root.scene().CreateObject("Visual", &root.transform()).transform();
    });
  }
  // Nests the area under the explosive, the ring under the area and the disc under the ring.
  // Hiding the area thus hides both shapes, and scaling the ring scales the disc with it.
  const engine::Blueprint* Explosive(const char* name, ExplosiveType type) {
    return &engine.blueprints().Register(name, [type](engine::GameObject& root) {
      auto& item = root.AddComponent<ExplosiveItem>();
      item.type = type;
      engine::GameObject& areaObject = root.scene().CreateObject("Area", &root.transform());
      auto& area = areaObject.AddComponent<ItemSystem::ItemArea>();
      engine::GameObject& ring = root.scene().CreateObject("Ring", &areaObject.transform());
      area.closedCircle = &ring.AddComponent<ClosedCircle>();
      area.regularPolygon = &root.scene().CreateObject("Disc", &ring.transform()).AddComponent<RegularPolygon>();
      item.area = &area;
    });
  }
  const engine::Blueprint* Effect(const char* name, int powerLevel) {
    return &engine.blueprints().Register(
        name, [powerLevel](engine::GameObject& root) { root.AddComponent<ExplosionEffect>().powerLevel = powerLevel; });
  }

  // A collectable taken from the pool, placed and shown as its owner would.
  CollectableItem& Spawn(CollectableType type, glm::vec3 position) {
    // The type must be one with a template above, Wood or Money, because the item is used right
    // after the check.
    CollectableItem* item = pools->GetCollectable(type);
    EXPECT_NE(item, nullptr);
    // Unparented and placed before it is activated, so the item wakes up at its final place and no
    // longer under the pool.
    item->transform().SetParent(nullptr);
    item->transform().SetPosition(position);
    item->gameObject().SetActive(true);
    return *item;
  }

  // Owned by the scene; set in the constructor.
  PoolSystem::PoolController* pools = nullptr;
};

}  // namespace items_testing
