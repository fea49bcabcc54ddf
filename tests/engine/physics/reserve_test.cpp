#include <gmock/gmock.h>

#include <cstdlib>

#include <LinearMath/btAlignedAllocator.h>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

// Counts Bullet's allocations of a pool's or a table's size (single tree nodes and manifolds
// are far smaller) while it lives; the blocks come from malloc, as Bullet's own.
class BulletTableAllocations {
 public:
  BulletTableAllocations() {
    count_ = 0;
    btAlignedAllocSetCustom(&Allocate, &std::free);
  }
  ~BulletTableAllocations() { btAlignedAllocSetCustom(nullptr, nullptr); }
  int count() const { return count_; }

 private:
  static constexpr std::size_t kTableSize = 512;
  static void* Allocate(std::size_t size) {
    if (size >= kTableSize) ++count_;
    return std::calloc(1, size);
  }
  static inline int count_ = 0;
};

// A building of kinematic pieces resting on the ground, a part of it on an object switched on
// only after the mission was reserved for (as a storey that shows later).
class ReserveTest : public PhysicsTest {
 protected:
  void Build() {
    Ground();
    GameObject& later = scene().CreateObject("Later storey");
    later.SetActive(false);
    for (int i = 0; i < kPieces; ++i) {
      BoxCollider& piece = Box("Piece", {(i % 12) * 1.2f, 0.5f, (i / 12) * 1.2f});
      if (i % 4 == 0) piece.transform().SetParent(&later.transform());
      auto& body = piece.gameObject().AddComponent<Rigidbody>();
      body.SetIsKinematic(true);
      pieces.push_back(&body);
    }
    Steps(2);
    world.ReserveForAllMoving();
    later.SetActive(true);
    Steps(2);
  }

  static constexpr int kPieces = 120;
  std::vector<Rigidbody*> pieces;
};

TEST_F(ReserveTest, SettingAWholeBuildingLooseGrowsNoPoolOrTableInItsStep) {
  Build();
  BulletTableAllocations allocations;
  for (Rigidbody* piece : pieces) {
    piece->SetIsKinematic(false);
    piece->AddForce({0, 400, 0});
  }
  Steps(1);
  EXPECT_EQ(allocations.count(), 0);
  Steps(30);
  int flying = 0;
  for (Rigidbody* piece : pieces) flying += piece->transform().position().y > 0.6f ? 1 : 0;
  EXPECT_EQ(flying, kPieces) << "every piece was pushed up";
}

}  // namespace
}  // namespace engine::testing
