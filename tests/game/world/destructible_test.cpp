#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/items/explosive_item.h"
#include "tests/game/core/mission_fixture.h"

namespace {

using blastyard::testing::SmallLevel;

// BuildLevel takes the number of whole parts first and the number of wall pieces second, so
// BuildLevel(1, 0) has one shed and no wall.
class DestructibleTest : public blastyard::testing::MissionTest {
 protected:
  // A charge of the game planted at `centre` with a blast radius and set off. Returns how many
  // units the level lost.
  int Explode(const Level& level, glm::vec3 centre, float radius) {
    const int before = level.removedPiecesCount;
    // The level may have been built or moved without a physics step since, so the colliders are
    // brought to their transforms before the blast looks for them.
    engine::PhysicsWorld::Of(engine)->SyncTransforms();
    ItemSystem::ExplosiveItem* charge =
        PoolSystem::PoolController::Instance()->GetExplosive(ItemSystem::ExplosiveType::Level1);
    EXPECT_NE(charge, nullptr);
    // The charge is placed before it is activated and planted, so that it never acts from the
    // place it had in the pool.
    charge->transform().SetPosition(centre);
    charge->gameObject().SetActive(true);
    charge->Initialize();
    charge->Plant(radius);
    charge->Explode();
    return level.removedPiecesCount - before;
  }
};

// Follows one piece along a time line that starts at the first explosion: 5 frames of 0.02 make
// 0.1 seconds, 140 more reach 2.9, 10 more 3.1 and the last 50 4.1. The checks sit 0.1 seconds on
// either side of the freeze and just after the end, so changing a frame count moves them all.
TEST_F(DestructibleTest, AHitPieceCountsOnceTumblesFreezesAfterThreeSecondsAndIsGoneAfterFour) {
  Level& level = BuildLevel(0, 6);
  DestructiblePiece& piece = *level.partialDestructible[0]->destructiblePieces()[2];
  const glm::vec3 centre = piece.transform().position() + glm::vec3(0, 0, -1);
  // Far off the centre the push is weak, but the piece is still counted and knocked off.
  EXPECT_GE(Explode(level, centre, 2.4f), 1);
  const int removed = level.removedPiecesCount;
  EXPECT_GE(removed, 1);
  EXPECT_TRUE(piece.destroyed());
  EXPECT_FALSE(piece.Rigidbody()->isKinematic());
  EXPECT_EQ(piece.gameObject().layer(), 0);

  Frames(5, 0.02f);
  EXPECT_EQ(Explode(level, centre, 2.4f), 0) << "a knocked-off piece is out of reach of later explosions";
  EXPECT_EQ(level.removedPiecesCount, removed);
  // Calls the piece directly, without a charge that has to find it first, so the piece itself must
  // refuse to be counted twice.
  piece.Damage(10, centre, 400, 2.4f);
  EXPECT_EQ(level.removedPiecesCount, removed) << "nor does a direct second hit count";

  Frames(140, 0.02f);  // 2.9 s after the hit
  EXPECT_FALSE(piece.Rigidbody()->isKinematic());
  Frames(10, 0.02f);  // 3.1 s
  EXPECT_TRUE(piece.Rigidbody()->isKinematic());
  EXPECT_FALSE(piece.gameObject().GetComponent<engine::Collider>()->enabled());
  EXPECT_TRUE(piece.gameObject().activeSelf());
  // 0.98 squared is about 0.96, so the frozen piece must already have shrunk by about 4 percent
  // while it is still active.
  EXPECT_LT(piece.transform().localScale().x, 0.98f * 0.98f);
  Frames(50, 0.02f);  // 4.1 s
  EXPECT_FALSE(piece.gameObject().activeSelf());
}

// The charge stands 2.5 units to the side of the shed with a radius of 8. The shed must add one to
// the count, swap its whole model for the fractured one and pass the destruction on to its pieces.
TEST_F(DestructibleTest, AWholePartCountsOnceAndAllItsPiecesFlyFromTheExplosion) {
  Level& level = BuildLevel(1, 0);
  DestructibleAbsolute& shed = *level.absoluteDestructible[0];
  const glm::vec3 centre = shed.transform().position() + glm::vec3(-2.5f, 0.5f, 0);
  EXPECT_EQ(Explode(level, centre, 8), 1);
  EXPECT_EQ(level.removedPiecesCount, 1);
  EXPECT_TRUE(shed.destroyed());
  EXPECT_EQ(shed.gameObject().layer(), 0);
  EXPECT_FALSE(shed.gameObject().GetComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(shed.main[0]->activeSelf());
  EXPECT_TRUE(shed.fractured[0]->activeSelf());
  Frames(3, 0.02f);
  int movingAway = 0;
  for (DestructiblePiece* piece : shed.destructiblePieces()) {
    EXPECT_TRUE(piece->destroyed());
    const glm::vec3 away = piece->transform().position() - centre;
    // A positive dot product means that the velocity points away from the blast to some degree.
    // The test asks for more than half of the pieces, not for all of them.
    if (glm::dot(piece->Rigidbody()->velocity(), away) > 0) ++movingAway;
  }
  EXPECT_GT(movingAway, static_cast<int>(shed.destructiblePieces().size()) / 2);
  EXPECT_EQ(level.removedPiecesCount, 1) << "the pieces of a whole part do not count on their own";
}

TEST_F(DestructibleTest, RandomPointsLieOnTheRingAroundTheOrigin) {
  Level& level = BuildLevel(0, 1);
  const glm::vec3 origin{3, 0, -2};
  std::vector<glm::vec3> points(200);
  level.partialDestructible[0]->RandomPointsInAnnulus(origin, points, 0.5f, 2);
  for (const glm::vec3& point : points) {
    const float distance = glm::length(glm::vec2(point.x - origin.x, point.z - origin.z));
    EXPECT_GE(distance, 0.5f - 1e-4f);
    EXPECT_LE(distance, 2 + 1e-4f);
    EXPECT_EQ(point.y, origin.y);
  }
}

}  // namespace

namespace {

class DebrisTest : public DestructibleTest {};

// The three items should land after 0.5, 0.65 and 0.8 seconds. The tolerance of 0.021 allows two
// frames of 0.01, and the 120 frames cover 1.2 seconds, well past the last landing.
TEST_F(DebrisTest, AHitPieceDropsThreeItemsOfItsKindThatLandOneAfterAnotherAroundItsFootprint) {
  Level& level = BuildLevel(0, 4);
  DestructiblePartial& wall = *level.partialDestructible[0];
  DestructiblePiece& piece = *wall.destructiblePieces()[1];
  // Multiplying the height by 0 drops the piece's position to the ground, the centre around which
  // the items are measured.
  const glm::vec3 footprint = piece.transform().position() * glm::vec3(1, 0, 1);
  piece.Damage(10, footprint + glm::vec3(0, 0, -1), 400, 2);
  ASSERT_EQ(level.collectableItems.size(), 3u);
  // -1 means not landed yet. The loop writes a time just once, on the first frame in which the
  // item's collider is enabled, and an item that never lands keeps -1 and fails the time check.
  std::vector<float> landed(3, -1);
  for (int frame = 1; frame <= 120; ++frame) {
    Frames(1, 0.01f);
    for (std::size_t i = 0; i < 3; ++i) {
      const ItemSystem::CollectableItem& item = *level.collectableItems[i];
      if (landed[i] < 0 && item.baseCollider->enabled()) landed[i] = frame * 0.01f;
    }
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const ItemSystem::CollectableItem& item = *level.collectableItems[i];
    EXPECT_EQ(item.type, ItemSystem::CollectableType::Stone);
    EXPECT_FALSE(item.baseCollider->isTrigger());
    const glm::vec3 at = item.transform().position();
    const float distance = glm::length(glm::vec2(at.x - footprint.x, at.z - footprint.z));
    EXPECT_GE(distance, 0.5f - 1e-3f) << i;
    EXPECT_LE(distance, 2 + 1e-3f) << i;
    EXPECT_NEAR(at.y, 0, 1e-3f) << i;
    EXPECT_NEAR(landed[i], 0.5f + 0.15f * static_cast<float>(i), 0.021f) << i;
  }
}

TEST_F(DebrisTest, ItemsWaitOutOfPlayForTheirTurnAndOnesTheirPoolTookBackMeanwhileStayThere) {
  Level& level = BuildLevel(0, 4);
  DestructiblePiece& piece = *level.partialDestructible[0]->destructiblePieces()[1];
  const glm::vec3 footprint = piece.transform().position() * glm::vec3(1, 0, 1);
  piece.Damage(10, footprint + glm::vec3(0, 0, -1), 400, 2);
  ASSERT_EQ(level.collectableItems.size(), 3u);
  const std::vector<engine::Ref<ItemSystem::CollectableItem>> items(level.collectableItems.begin(),
                                                                    level.collectableItems.end());
  auto live = [&](std::size_t i) { return items[i] && items[i]->gameObject().activeSelf(); };
  EXPECT_TRUE(live(0));
  EXPECT_FALSE(live(1));
  EXPECT_FALSE(live(2));
  for (std::size_t i = 1; i < 3; ++i) {
    // Listed, and saved, where the rubble lies.
    EXPECT_NEAR(glm::distance(items[i]->transform().position(), footprint), 0, 1e-4f) << i;
  }

  Frames(20, 0.01f);  // 0.2 s: the second has left, the third still waits
  EXPECT_TRUE(live(1));
  EXPECT_FALSE(live(2));
  // The mission ends: its pool takes every item back, the waiting one too.
  PoolSystem::PoolController::Instance()->ResetPools();
  Frames(30, 0.01f);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(live(i)) << i << " flew off after going back to its pool";
}

TEST_F(DebrisTest, AWallOnTheBackEdgeOfThePlotDropsItsDebrisOntoThePlot) {
  content::LevelFile file = SmallLevel(0, 6);
  file.plotCentre = {0, 4};
  file.plotSize = {8, 8};  // the wall at z = 8 stands on the plot's back edge, its ends 1 from the sides
  UseLevels({file});
  Level& level = *StartCore().Level;
  Frames(2);
  for (DestructiblePiece* piece : level.partialDestructible[0]->destructiblePieces()) {
    piece->Damage(10, piece->transform().position() + glm::vec3(0, 0, -1), 400, 2);
  }
  Frames(60, 0.02f);
  ASSERT_EQ(level.collectableItems.size(), 18u);
  // Everything lands a metre inside the edges, within the collector's reach of where one walks.
  for (const ItemSystem::CollectableItem* item : level.collectableItems) {
    const glm::vec3 at = item->transform().position();
    EXPECT_TRUE(at.x >= -3 - 1e-4f && at.x <= 3 + 1e-4f && at.z >= 1 - 1e-4f && at.z <= 7 + 1e-4f)
        << at.x << ", " << at.z;
  }
}

// The 60 frames, 1.2 seconds, let the three items land before one is collected, so that resting
// positions are saved.
TEST_F(DebrisTest, PickedUpDebrisLeavesTheListAndWhatLiesAroundIsSavedAndComesBack) {
  Level& level = BuildLevel(1, 4);
  level.absoluteDestructible[0]->Damage(10, level.absoluteDestructible[0]->transform().position(), 400, 3);
  Frames(60, 0.02f);
  ASSERT_EQ(level.collectableItems.size(), 3u);
  ItemSystem::CollectableItem& picked = *level.collectableItems[0];
  // The collect callback is called by hand in place of a player walking up, and it must take the
  // item off the level's list.
  picked.OnCollect(picked);
  EXPECT_EQ(level.collectableItems.size(), 2u);
  for (const auto* item : level.collectableItems) EXPECT_EQ(item->type, ItemSystem::CollectableType::Wood);
  const glm::vec3 kept = level.collectableItems[1]->transform().position();

  // Losing the application focus is what makes the game write its state, so the saved items can be
  // read right after it.
  engine.SetApplicationFocus(false);
  const LevelJSON& saved = GameData::Instance()->LevelJson();
  ASSERT_EQ(saved.items.size(), 2u);
  EXPECT_EQ(saved.items[1].type, static_cast<int>(ItemSystem::CollectableType::Wood));
  EXPECT_FLOAT_EQ(saved.items[1].x, kept.x);
  EXPECT_FLOAT_EQ(saved.items[1].z, kept.z);

  // Removing the game scene and starting a new core stands for a relaunch: the items can then come
  // only from the saved data. They are expected in the saved order, so index 1 is compared with
  // the position kept above.
  scene().Destroy(*scene().Find("GameScene"));
  Frames(1);
  GameCore& core = StartCore();
  Frames(2);
  ASSERT_EQ(core.Level->collectableItems.size(), 2u);
  const ItemSystem::CollectableItem& back = *core.Level->collectableItems[1];
  EXPECT_EQ(back.type, ItemSystem::CollectableType::Wood);
  EXPECT_NEAR(glm::distance(back.transform().position(), kept), 0, 1e-4f);
  const float scale = back.transform().localScale().x;
  EXPECT_GE(scale, 0.5f);
  EXPECT_LE(scale, 1.0f);
  EXPECT_TRUE(back.baseCollider->enabled());
}

}  // namespace
