#include "content/house/small_buildings.h"
#include "content/common/swatches.h"

#include <algorithm>
#include <cmath>

#include "content/house/house_generator.h"
#include "engine/math/rotation.h"

namespace content {
namespace {

const glm::quat kNoTurn(1, 0, 0, 0);
const engine::Color kDoor = swatch::kDoor;

// Describes a one-storey house with the door as its single opening. HutLook takes the front
// opening as the door, so the list must not be empty.
HouseFile Hut(glm::vec3 size, std::vector<float> unit, std::string roof, float pitch, OpeningFile door) {
  HouseFile house;
  house.footprint = {size.x, size.z};
  house.storeys = 1;
  house.roof = std::move(roof);
  house.roofPitch = pitch;
  // The roof's share of the total height, counted from the eaves 0.35 outside the wall. A gable 3
  // deep at 28 degrees takes (1.5 + 0.35) * 0.532 = 0.98, so a size.y of 2.6 leaves walls of about
  // 1.62. The test reads house.roof because roof has been moved from.
  const float rise = house.roof == "gable" ? (size.z / 2 + 0.35f) * std::tan(glm::radians(pitch)) : 0.2f;
  // Walls never drop below 1, so a very low size gives a building taller than asked.
  house.storeyHeight = std::max(1.0f, size.y - rise);
  house.wallThickness = 0.15f;
  house.floorThickness = 0.12f;
  house.unit = std::move(unit);
  house.tile = {2.2f, 2.2f};
  house.openings = {door};
  return house;
}

// Body, roof and door of a hut as a handful of boxes.
void HutLook(const HouseFile& house, const Palette& palette, std::vector<PieceBox>& look) {
  const float w = house.footprint[0];
  const float d = house.footprint[1];
  const float h = house.storeyHeight;
  look.push_back({{0, h / 2, 0}, {w, h, d}, kNoTurn, palette.wall[0]});
  const OpeningFile& door = house.openings.front();
  // The door is 0.04 thick and centred 0.01 outside the wall, so 0.03 of it stands proud and its
  // face does not coincide with the wall's.
  look.push_back({{door.offset, door.height / 2, -d / 2 - 0.01f}, {door.width, door.height, 0.04f}, kNoTurn, kDoor});
  if (house.roof != "gable") {
    // The slab's thickness of 0.2 matches the rise Hut sets aside for a flat roof, so its top
    // lands on size.y unless the wall height was clamped.
    look.push_back({{0, h + 0.1f, 0}, {w + 0.35f, 0.2f, d + 0.35f}, kNoTurn, palette.roof[0]});
    return;
  }
  const float pitch = house.roofPitch;
  // Length of a roof side from ridge to eave, overhang included: for a depth of 3 at 28 degrees,
  // 1.85 / 0.883 = 2.10.
  const float slope = (d / 2 + 0.35f) / std::cos(glm::radians(pitch));
  const float peak = (d / 2) * std::tan(glm::radians(pitch));
  for (int side = 0; side < 2; ++side) {
    const glm::quat rotation = engine::AngleAxis(side == 0 ? -pitch : 180 + pitch, {1, 0, 0});
    const glm::vec3 centre = glm::vec3(0, h + peak, 0) + rotation * glm::vec3(0, 0.06f, -slope / 2);
    look.push_back({centre, {w + 0.7f, 0.12f, slope}, rotation, palette.roof[side]});
  }
  // The gable ends: a stack of narrowing bars fills the triangle.
  for (int step = 0; step < 4; ++step) {
    const float y0 = h + peak * step / 4;
    const float half = (d / 2) * (1 - (step + 1.0f) / 4);  // the step's top corners stay under the roof
    look.push_back({{0, y0 + peak / 8, 0}, {w - 0.02f, peak / 4, 2 * half}, kNoTurn, palette.wall[0]});
  }
}

// One HouseFile feeds both lists, so walls, roof kind and door agree when the pieces take the
// place of the intact look.
SmallBuilding FromHut(const HouseFile& house, const Palette& palette) {
  SmallBuilding building;
  CutHouse(house, palette, building.pieces);
  HutLook(house, palette, building.intact);
  return building;
}

SmallBuilding Fence(glm::vec3 size, const Palette& palette) {
  SmallBuilding fence;
  const int bays = std::max(1, static_cast<int>(std::lround(size.x / 1.6f)));
  const float bay = size.x / bays;
  const float post = 0.16f;
  for (int i = 0; i <= bays; ++i) {
    const float x = -size.x / 2 + i * bay;
    fence.pieces.push_back({{x, size.y / 2, 0}, {post, size.y, post}, kNoTurn, palette.floor});
    fence.intact.push_back(fence.pieces.back());
  }
  for (int i = 0; i < bays; ++i) {
    const float x = -size.x / 2 + (i + 0.5f) * bay;
    for (const float y : {0.3f, 0.7f}) {
      fence.pieces.push_back({{x, size.y * y, 0},
                              {bay - post - 0.02f, 0.12f, 0.06f},
                              kNoTurn,
                              palette.wall[static_cast<std::size_t>(i) % 3]});
    }
  }
  for (const float y : {0.3f, 0.7f})
    fence.intact.push_back({{0, size.y * y, 0}, {size.x, 0.12f, 0.06f}, kNoTurn, palette.wall[0]});
  return fence;
}

SmallBuilding WaterTank(glm::vec3 size, const Palette& palette) {
  SmallBuilding tank;
  const float legs = size.y * 0.45f;
  const float radius = std::min(size.x, size.z) / 2;
  for (const float x : {-0.7f, 0.7f}) {
    for (const float z : {-0.7f, 0.7f}) {
      const PieceBox leg{{x * radius, legs / 2, z * radius}, {0.18f, legs, 0.18f}, kNoTurn, palette.floor};
      tank.pieces.push_back(leg);
      tank.intact.push_back(leg);
    }
  }
  const int sides = 8;
  const int courses = 2;
  const float body = size.y - legs - 0.2f;
  // Panels as wide as the ring's inner face, so that neighbours touch without cutting into each other.
  const float thickness = 0.1f;
  const float panel = 2 * (radius - thickness) * std::tan(glm::radians(180.0f / sides));
  for (int course = 0; course < courses; ++course) {
    for (int side = 0; side < sides; ++side) {
      const float angle = 360.0f * side / sides + (course % 2) * 18.0f;
      const glm::quat turn = engine::AngleAxis(angle, {0, 1, 0});
      const glm::vec3 at = turn * glm::vec3(0, 0, radius - thickness / 2);
      tank.pieces.push_back({{at.x, legs + (course + 0.5f) * body / courses, at.z},
                             {panel, body / courses - 0.02f, thickness},
                             turn,
                             palette.wall[static_cast<std::size_t>(side + course) % 3]});
    }
  }
  for (int i = 0; i < 4; ++i) {
    const float x = -radius + (i + 0.5f) * radius / 2;
    tank.pieces.push_back(
        {{x, size.y - 0.1f, 0}, {radius / 2 - 0.02f, 0.12f, 2 * radius * 0.9f}, kNoTurn, palette.roof[0]});
  }
  tank.intact.push_back(
      {{0, legs + body / 2, 0}, {2 * radius, body, 2 * radius}, engine::AngleAxis(18, {0, 1, 0}), palette.wall[0]});
  tank.intact.push_back(
      {{0, legs + body / 2, 0}, {2 * radius, body, 2 * radius}, engine::AngleAxis(63, {0, 1, 0}), palette.wall[1]});
  tank.intact.push_back(
      {{0, size.y - 0.1f, 0}, {2 * radius, 0.14f, 2 * radius}, engine::AngleAxis(40, {0, 1, 0}), palette.roof[0]});
  return tank;
}

// Finds the axis-aligned box around the intact look; the pieces are not measured. Low and high
// start inside out so that the first box replaces both, which needs at least one box in the list.
void FitBounds(SmallBuilding& building) {
  glm::vec3 low(1e9f);
  glm::vec3 high(-1e9f);
  for (const PieceBox& box : building.intact) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    // Half extent of a turned box: each of its axes adds its absolute share to x, y and z. A 2 by
    // 2 box turned 45 degrees about y reaches 0.71 + 0.71 = 1.41 along x.
    const glm::vec3 half = glm::abs(axes[0]) * box.size.x / 2.0f + glm::abs(axes[1]) * box.size.y / 2.0f +
                           glm::abs(axes[2]) * box.size.z / 2.0f;
    low = glm::min(low, box.position - half);
    high = glm::max(high, box.position + half);
  }
  building.boundsCentre = (low + high) / 2.0f;
  building.boundsSize = high - low;
}

}  // namespace

// A name that matches no branch gets the shed in the last one. The bounds may exceed size, since
// roof overhangs and end posts count.
SmallBuilding CutSmallBuilding(const std::string& look, glm::vec3 size, const Palette& palette) {
  SmallBuilding building;
  if (look == "fence") {
    building = Fence(size, palette);
  } else if (look == "water_tank") {
    building = WaterTank(size, palette);
  } else if (look == "garage") {
    // The garage door grows with the building, 2.8 by 1.75 for a size of 4 by 2.5, while the other
    // huts have fixed doors. The pitch of 20 plays no part in Hut's or HutLook's flat roof.
    building = FromHut(Hut(size, {3.2f, 1.3f}, "flat", 20, {"front", 0, 0, 0, size.x * 0.7f, size.y * 0.7f}), palette);
  } else if (look == "outhouse") {
    building = FromHut(Hut(size, {1.4f, 1.1f}, "gable", 30, {"front", 0, 0, 0, 0.6f, 1.5f}), palette);
  } else {
    building = FromHut(Hut(size, {2.5f, 1.0f}, "gable", 28, {"front", 0, 0, 0, 0.9f, 1.7f}), palette);
  }
  FitBounds(building);
  return building;
}

}  // namespace content
