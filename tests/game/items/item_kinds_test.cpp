#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "game/world/destructible_piece.h"
#include "tests/game/items/item_scene.h"

namespace {

using namespace items_testing;

class ItemKinds : public ItemScene {};

TEST_F(ItemKinds, ResourceKeysAreTheTypeNames) {
  EXPECT_EQ(ItemSystem::ToString(CollectableType::Stone), "Stone");
  EXPECT_EQ(ItemSystem::ToString(CollectableType::Wood), "Wood");
  EXPECT_EQ(ItemSystem::ToString(CollectableType::Metal), "Metal");
  EXPECT_EQ(ItemSystem::ToString(ExplosiveType::Level3), "Level3");
  EXPECT_EQ(ItemSystem::ToString(static_cast<CollectableType>(9)), "");
}

// Level files and the collector's saved values name resources; only the three kinds of debris are one.
TEST_F(ItemKinds, OnlyTheDebrisKindsAreResourcesByName) {
  const struct {
    const char* name;
    std::optional<CollectableType> resource;
  } cases[] = {
      {"Stone", CollectableType::Stone},
      {"Wood", CollectableType::Wood},
      {"Metal", CollectableType::Metal},
      {"Money", std::nullopt},
      {"None", std::nullopt},
      {"stone", std::nullopt},
      {"Gold", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemSystem::ResourceNamed(c.name), c.resource) << c.name;
}

TEST_F(ItemKinds, ANewItemLiesWithoutCollisionUntilEnabled) {
  CollectableItem& item = Spawn(CollectableType::Wood, {0, 0, 0});
  ASSERT_NE(item.baseCollider, nullptr);
  EXPECT_FALSE(item.baseCollider->enabled());
  // The first argument switches the collider on, the second makes it a trigger.
  item.EnableCollider(true, true);
  EXPECT_TRUE(item.baseCollider->enabled());
  EXPECT_TRUE(item.baseCollider->isTrigger());
}

TEST_F(ItemKinds, TakenCollectablesAreNamedByTypeAndReturnToThePool) {
  CollectableItem& item = Spawn(CollectableType::Wood, {1, 0, 1});
  // The pool names the instance after its type; the template itself is registered as plain Wood.
  EXPECT_EQ(item.gameObject().name(), "CollectableWood");
  item.Initialize();
  EXPECT_TRUE(item.isInitialized);
  item.Return();
  EXPECT_FALSE(item.isInitialized);
  EXPECT_FALSE(item.gameObject().activeSelf());
  EXPECT_EQ(item.transform().parent(), &pools->transform());
  // The only Wood piece has gone back, so there is no active entry for the type, not even an empty
  // one.
  EXPECT_FALSE(pools->GetActiveResources(CollectableType::Wood).has_value());
}

TEST_F(ItemKinds, AnUnknownTypeLogsAndGivesNothing) {
  engine::Log::ClearHistory();
  EXPECT_EQ(pools->GetCollectable(CollectableType::Metal), nullptr);
  // The count is the number of templates the fixture provides: two collectables here, one
  // explosive below.
  EXPECT_TRUE(engine::Log::Contains("Error! id: Metal, index: 4, count: 2"));
  EXPECT_EQ(pools->GetExplosive(ExplosiveType::Level4), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Error! id: Level4, index: 4, count: 1"));
}

TEST_F(ItemKinds, LandingHopOfDebrisEndsOnTheGround) {
  CollectableItem& item = Spawn(CollectableType::Wood, {0, 0, 0});
  item.Initialize();
  float peak = 0;
  // Initialize started the hop. It moves only the model child in local space, and 20 frames cover
  // the whole of it, rise and fall.
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    peak = std::max(peak, item.visual->localPosition().y);
  }
  EXPECT_NEAR(peak, 0.25f, 0.01f);
  EXPECT_FLOAT_EQ(item.visual->localPosition().y, 0);
}

TEST_F(ItemKinds, SpinTurnsTheModelNinetyDegreesASecond) {
  CollectableItem& item = Spawn(CollectableType::Wood, {0, 0, 0});
  item.RotateAnimation();
  Frames(1);
  Frames(90);  // 1.5 s
  // 1.5 s at 90 degrees a second is 135. The single frame before the count adds at most 1.5
  // degrees, which the tolerance of 2 covers.
  EXPECT_NEAR(glm::degrees(glm::angle(item.visual->localRotation())), 135, 2);
}

TEST_F(ItemKinds, ExplosiveRingIsHiddenUntilPlantedAndThenGrowsToTheRadius) {
  ExplosiveItem* bomb = pools->GetExplosive(ExplosiveType::Level2);
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->gameObject().name(), "ExplosiveLevel2");
  bomb->transform().SetParent(nullptr);
  bomb->gameObject().SetActive(true);
  bomb->Initialize();
  EXPECT_FALSE(bomb->area->gameObject().activeSelf());

  // Set before planting, because Plant starts the growth from zero.
  bomb->area->scaleSpeed = 2;
  bomb->Plant(3);
  EXPECT_EQ(bomb->radius, 3);
  EXPECT_TRUE(bomb->area->gameObject().activeInHierarchy());
  engine::Transform& ring = bomb->area->closedCircle->transform();
  EXPECT_EQ(ring.localScale(), glm::vec3(0));
  Frames(15);  // 0.25 s at 2 per second: half a unit along the diagonal towards (1, 1, 1)
  EXPECT_NEAR(glm::length(ring.localScale()), 0.5f, 1e-4f);
  // The diagonal is sqrt(3), about 1.73 long, and takes 0.87 s or 52 frames at this speed, so 75
  // frames in all are enough.
  Frames(60);
  EXPECT_EQ(ring.localScale(), glm::vec3(1));
  // The disc takes the radius as its own scale in x and y. It is a child of the ring, so it grows
  // with it.
  EXPECT_EQ(bomb->area->regularPolygon->transform().localScale(), glm::vec3(3, 3, 1));
}

TEST_F(ItemKinds, ExplodingPlaysTheBlastOfItsGradeWhereItStandsAndReturnsTheExplosive) {
  ExplosiveItem* bomb = pools->GetExplosive(ExplosiveType::Level2);
  ASSERT_NE(bomb, nullptr);
  bomb->transform().SetParent(nullptr);
  bomb->transform().SetPosition({3, 0, 4});
  bomb->gameObject().SetActive(true);
  bomb->Initialize();
  bomb->Plant(2.5f);
  bomb->Explode();
  EXPECT_FALSE(bomb->gameObject().activeSelf());
  EXPECT_FALSE(bomb->isInitialized);
  // The Level2 explosive finds the effect template whose power level is 2, and the instance is
  // named after that level.
  engine::GameObject* blast = scene().Find("ExplosionEffect_2");
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->transform().position(), glm::vec3(3, 0, 4));
}

TEST(ClosedCircleTest, RingStartsAtTheTopAndClosesOnItself) {
  engine::Log::SetEcho(false);
  engine::Engine engine;
  engine::GameObject& object = engine.scene().CreateObject("Ring");
  object.AddComponent<engine::LineRenderer>();
  auto& circle = object.AddComponent<ClosedCircle>();
  circle.numSegments = 8;
  engine.Step(1.0f / 60.0f);
  // Held by reference: SetRadius rewrites the points at once, so the checks after it need no
  // further step.
  const auto& points = object.GetComponent<engine::LineRenderer>()->positions();
  // Eight segments need nine points because the last repeats the first. Point 2 lies a quarter
  // turn from the top, at x = 1.
  ASSERT_EQ(points.size(), 9u);
  EXPECT_NEAR(points[0].y, 1, 1e-6f);
  EXPECT_NEAR(points[2].x, 1, 1e-6f);
  circle.SetRadius(2.5f);
  EXPECT_NEAR(points[0].y, 2.5f, 1e-6f);
  EXPECT_NEAR(glm::distance(points[8], points[0]), 0, 1e-5f);
  EXPECT_EQ(points.size(), 9u);
}

}  // namespace

namespace {

using namespace items_testing;

class Blast : public ItemScene {
 protected:
  // Makes a loose box of side 0.2 on layer 10. Collider and body are added before the piece
  // itself, whose Rigidbody() the test reads at the end.
  DestructiblePiece& Piece(glm::vec3 position) {
    engine::GameObject& object = scene().CreateObject("Piece");
    object.SetLayer(10);
    object.transform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.2f));
    object.AddComponent<engine::Rigidbody>();
    return object.AddComponent<DestructiblePiece>();
  }
};

// A blast of radius 2 reaches pieces within 1 unit of the explosive's vertical axis, at any height
// within 3 units, and leaves the rest standing.
TEST_F(Blast, KnocksOffThePiecesWithinHalfItsRadiusOfItsAxis) {
  // The bomb stands at the origin. This piece is 0.8 from its axis and the next one 0.5, though
  // 2.5 up. The third, at 1.5, lies inside the radius of 2 but outside its half.
  DestructiblePiece& near = Piece({0.8f, 0.1f, 0});
  DestructiblePiece& high = Piece({0, 2.5f, 0.5f});
  DestructiblePiece& far = Piece({1.5f, 0.1f, 0});
  // One frame lets the new pieces start before the blast looks for them.
  Frames(1);
  ExplosiveItem* bomb = pools->GetExplosive(ExplosiveType::Level2);
  ASSERT_NE(bomb, nullptr);
  bomb->transform().SetParent(nullptr);
  bomb->gameObject().SetActive(true);
  bomb->Initialize();
  bomb->Plant(2);
  bomb->Explode();
  EXPECT_TRUE(near.destroyed());
  EXPECT_TRUE(high.destroyed());
  EXPECT_FALSE(far.destroyed());
  // A few frames let the physics world turn the push into velocity.
  Frames(3);
  EXPECT_GT(glm::length(near.Rigidbody()->velocity()), 0.5f) << "pushed away from the blast";
}

}  // namespace
