#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/game/core/mission_fixture.h"

namespace {

using blastyard::testing::SmallLevel;

class DestructibleTest : public blastyard::testing::MissionTest {
 protected:
  Level& Build(int absolute, int partialPieces) {
    UseLevels({SmallLevel(absolute, partialPieces)});
    GameCore& core = StartCore();
    Frames(2);
    return *core.Level;
  }
  // What an explosion does: every unit on the destructible layer within the radius is hit once.
  int Explode(glm::vec3 centre, float radius) {
    engine::PhysicsWorld& world = *engine::PhysicsWorld::Of(engine);
    world.SyncTransforms();
    std::array<engine::Collider*, 256> found{};
    const int count = world.OverlapSphere(centre, radius, found, GameCore::LayerDestructible);
    for (int i = 0; i < count; ++i) {
      engine::GameObject& object = found[static_cast<std::size_t>(i)]->gameObject();
      if (auto* piece = object.GetComponent<DestructiblePiece>()) piece->Damage(10, centre, 400, radius);
      if (auto* whole = object.GetComponent<DestructibleAbsolute>()) whole->Damage(10, centre, 400, radius);
    }
    return count;
  }
};

TEST_F(DestructibleTest, AHitPieceCountsOnceTumblesFreezesAfterThreeSecondsAndIsGoneAfterFour) {
  Level& level = Build(0, 6);
  DestructiblePiece& piece = *level.partialDestructible[0]->destructiblePieces()[2];
  const glm::vec3 centre = piece.transform().position() + glm::vec3(0, 0, -1);
  // Far off the centre the push is weak, but the piece is still counted and knocked off.
  EXPECT_GE(Explode(centre, 1.2f), 1);
  const int removed = level.removedPiecesCount;
  EXPECT_GE(removed, 1);
  EXPECT_TRUE(piece.destroyed());
  EXPECT_FALSE(piece.Rigidbody()->isKinematic());
  EXPECT_EQ(piece.gameObject().layer(), 0);

  Frames(5, 0.02f);
  EXPECT_EQ(Explode(centre, 1.2f), 0) << "a knocked-off piece is out of reach of later explosions";
  EXPECT_EQ(level.removedPiecesCount, removed);

  Frames(140, 0.02f);  // 2.9 s after the hit
  EXPECT_FALSE(piece.Rigidbody()->isKinematic());
  Frames(10, 0.02f);  // 3.1 s
  EXPECT_TRUE(piece.Rigidbody()->isKinematic());
  EXPECT_FALSE(piece.gameObject().GetComponent<engine::Collider>()->enabled());
  EXPECT_TRUE(piece.gameObject().activeSelf());
  EXPECT_LT(piece.transform().localScale().x, 0.98f * 0.98f);
  Frames(50, 0.02f);  // 4.1 s
  EXPECT_FALSE(piece.gameObject().activeSelf());
}

TEST_F(DestructibleTest, AWholePartCountsOnceAndAllItsPiecesFlyFromTheExplosion) {
  Level& level = Build(1, 0);
  DestructibleAbsolute& shed = *level.absoluteDestructible[0];
  const glm::vec3 centre = shed.transform().position() + glm::vec3(-2.5f, 0.5f, 0);
  EXPECT_EQ(Explode(centre, 4), 1);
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
    if (glm::dot(piece->Rigidbody()->velocity(), away) > 0) ++movingAway;
  }
  EXPECT_GT(movingAway, static_cast<int>(shed.destructiblePieces().size()) / 2);
  EXPECT_EQ(level.removedPiecesCount, 1) << "the pieces of a whole part do not count on their own";
}

TEST_F(DestructibleTest, RandomPointsLieOnTheRingAroundTheOrigin) {
  Level& level = Build(0, 1);
  const glm::vec3 origin{3, 0, -2};
  for (const glm::vec3& point : level.partialDestructible[0]->RandomPointsInAnnulus(origin, 200, 0.5f, 2)) {
    const float distance = glm::length(glm::vec2(point.x - origin.x, point.z - origin.z));
    EXPECT_GE(distance, 0.5f - 1e-4f);
    EXPECT_LE(distance, 2 + 1e-4f);
    EXPECT_EQ(point.y, origin.y);
  }
}

}  // namespace
