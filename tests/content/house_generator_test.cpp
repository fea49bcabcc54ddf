#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/house/house_generator.h"
#include "content/house/piece_builder.h"
#include "content/house/small_buildings.h"
#include "content/level/level_file.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/config/config_assets.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

struct Box {
  glm::vec3 low;
  glm::vec3 high;
};

// Each column of the rotation matrix is the direction of one box axis; adding their absolute
// parts, scaled by half the size, gives the half extents along the world axes. A 2 by 1 by 0.2 box
// turned a quarter about y gets half extents 0.1, 0.5 and 1.
Box Bounds(const content::PieceBox& piece) {
  const glm::mat3 axes = glm::mat3_cast(piece.rotation);
  const glm::vec3 half = glm::abs(axes[0]) * piece.size.x / 2.0f + glm::abs(axes[1]) * piece.size.y / 2.0f +
                         glm::abs(axes[2]) * piece.size.z / 2.0f;
  return {piece.position - half, piece.position + half};
}

// Upright pieces (walls, floors, chimney, porch) have bounds equal to their shape; roof tiles are tilted.
bool Upright(const content::PieceBox& piece) { return std::abs((piece.rotation * glm::vec3(0, 1, 0)).y - 1) < 1e-4f; }

float OverlapVolume(const Box& a, const Box& b) {
  // A negative extent means a gap and is cut to zero; otherwise gaps on two axes would multiply
  // into a positive volume.
  const glm::vec3 extent = glm::max(glm::min(a.high, b.high) - glm::max(a.low, b.low), glm::vec3(0));
  return extent.x * extent.y * extent.z;
}

std::vector<content::DestructibleFile> HousesOfTheMissions() {
  std::vector<content::DestructibleFile> houses;
  for (const std::string& name : LoadConfigAssets(AssetsFolder()).levelsData.Levels) {
    for (const auto& part : content::LoadLevelFile(AssetsFolder() / "levels" / name).destructibles) {
      if (part.look == "house") houses.push_back(part);
    }
  }
  return houses;
}

TEST(HouseGenerator, EveryHouseOfTheMissionsIsCutIntoPiecesThatNeitherOverlapNorFillTheOpenings) {
  const auto houses = HousesOfTheMissions();
  ASSERT_GE(houses.size(), 5u);
  for (const content::DestructibleFile& house : houses) {
    std::vector<content::PieceBox> pieces;
    content::CutHouse(house.house, content::PaletteOf(ItemSystem::ResourceNamed(house.resource).value()), pieces);
    ASSERT_GT(pieces.size(), 50u) << house.name;
    const float halfWidth = house.house.footprint[0] / 2;
    const float halfDepth = house.house.footprint[1] / 2;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Box a = Bounds(pieces[i]);
      EXPECT_GE(a.low.y, -1e-3f) << house.name << " piece " << i << " is under the ground";
      EXPECT_LE(std::abs(pieces[i].position.x), halfWidth + 1.0f) << house.name << " piece " << i;
      EXPECT_LE(pieces[i].position.z, halfDepth + 1.0f) << house.name << " piece " << i;
      for (const content::OpeningFile& opening : house.house.openings) {
        if (opening.wall != "front") continue;
        const float floor = opening.storey * house.house.storeyHeight;
        const bool inHole = std::abs(pieces[i].position.x - opening.offset) < opening.width / 2 - 0.05f &&
                            pieces[i].position.y > floor + opening.sill + 0.05f &&
                            pieces[i].position.y < floor + opening.sill + opening.height - 0.05f &&
                            std::abs(pieces[i].position.z + halfDepth) < house.house.wallThickness;
        EXPECT_FALSE(inHole) << house.name << " piece " << i << " fills an opening of the front";
      }
      if (!Upright(pieces[i])) continue;
      for (std::size_t j = i + 1; j < pieces.size(); ++j) {
        if (!Upright(pieces[j])) continue;
        EXPECT_LT(OverlapVolume(a, Bounds(pieces[j])), 1e-4f) << house.name << " pieces " << i << " and " << j;
      }
    }
  }
}

// A tower of three storeys stepping in 0.3 a side each, a spire on top and a dock along its front.
TEST(HouseGenerator, ATowerNarrowsStoreyByStoreyUnderItsSpireAndStandsOnItsDock) {
  content::HouseFile tower;
  tower.footprint = {5, 4};
  tower.storeys = 3;
  tower.storeyHeight = 2;
  tower.unit = {0.8f, 0.5f};
  tower.roof = "none";
  tower.tile = {1, 1};
  tower.taper = 0.3f;
  tower.steeple = 3;
  tower.dock = {2, 0.9f};
  std::vector<content::PieceBox> pieces;
  content::CutHouse(tower, content::PaletteOf(ItemSystem::CollectableType::Stone), pieces);

  float highest = 0;
  int dockPieces = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Box box = Bounds(pieces[i]);
    highest = std::max(highest, box.high.y);
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      EXPECT_LT(OverlapVolume(box, Bounds(pieces[j])), 1e-4f) << "pieces " << i << " and " << j;
    }
    if (box.high.z < -2 + 0.01f) {
      ++dockPieces;
      EXPECT_NEAR(box.high.y, 0.9f, 0.02f) << "dock piece " << i;
      EXPECT_GE(box.low.z, -4 - 0.01f) << "dock piece " << i;
      continue;
    }
    const int storey = std::min(static_cast<int>(box.low.y / 2 + 1e-3f), 2);
    if (box.low.y >= 6 - 1e-3f) {
      EXPECT_LE(std::max(box.high.x, -box.low.x), 1.4f * (1 - (box.low.y - 6) / 3) + 0.01f) << "spire piece " << i;
      continue;
    }
    const float halfWidth = 2.5f - 0.3f * static_cast<float>(storey);
    EXPECT_LE(std::max(box.high.x, -box.low.x), halfWidth + 0.01f) << "storey " << storey << " piece " << i;
  }
  EXPECT_NEAR(highest, 9, 0.02f) << "the spire's tip";
  EXPECT_GE(dockPieces, 3) << "a dock along the whole front";
}

TEST(HouseGenerator, SmallBuildingsFallApartIntoPiecesWithinTheirIntactLook) {
  for (const char* look : {"shed", "garage", "fence", "water_tank", "outhouse"}) {
    const content::SmallBuilding building =
        content::CutSmallBuilding(look, {3, 2.6f, 2.4f}, content::PaletteOf(ItemSystem::CollectableType::Wood));
    EXPECT_FALSE(building.intact.empty()) << look;
    EXPECT_GE(building.pieces.size(), 6u) << look << " has " << building.pieces.size();
    const Box whole{building.boundsCentre - building.boundsSize / 2.0f,
                    building.boundsCentre + building.boundsSize / 2.0f};
    for (const content::PieceBox& piece : building.pieces) {
      const Box own = Bounds(piece);
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(own.low, whole.low - 0.5f))) << look;
      EXPECT_TRUE(glm::all(glm::lessThanEqual(own.high, whole.high + 0.5f))) << look;
    }
  }
}

class PieceObjects : public engine::testing::EngineTest {};

TEST_F(PieceObjects, EveryPieceIsAFrozenBodyWithABoxColliderOnItsLayerAndAllShareOneMeshAndMaterial) {
  engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
  const auto houses = HousesOfTheMissions();
  std::vector<content::PieceBox> pieces;
  content::CutHouse(houses.back().house, content::PaletteOf(ItemSystem::CollectableType::Stone), pieces);
  content::CutHouse(houses.front().house, content::PaletteOf(ItemSystem::CollectableType::Wood), pieces);
  engine::GameObject& root = scene().CreateObject("House");
  content::BuildPieces(root.transform(), pieces, 10);
  ASSERT_EQ(root.transform().childCount(), static_cast<int>(pieces.size()));
  const engine::MeshRenderer* first = root.transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
  for (int i = 0; i < root.transform().childCount(); ++i) {
    const engine::GameObject& piece = root.transform().GetChild(i)->gameObject();
    EXPECT_EQ(piece.layer(), 10);
    const auto* body = piece.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->mass(), 1);
    EXPECT_NE(piece.GetComponent<engine::BoxCollider>(), nullptr);
    const auto* renderer = piece.GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->mesh(), first->mesh());
    EXPECT_EQ(renderer->material(), first->material());
  }
}

}  // namespace
