#include "content/stations/station_blueprints.h"

#include <iterator>
#include <string>

#include "content/stations/collector_model.h"
#include "content/stations/station_parts.h"
#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/render/particle_system.h"
#include "game/world/cleaner_object.h"
#include "game/world/detonator_object.h"
#include "game/world/explosives_object.h"
#include "game/world/interaction_trigger.h"
#include "game/world/next_level_object.h"
#include "game/world/sell_object.h"
#include "game/world/upgrades_object.h"

namespace content::stations {
namespace {

using namespace palette;

constexpr glm::vec2 kPadSize{kPadSide, kPadSide};
// The model stands this far behind the middle of its pad.
constexpr float kModelDepth = 1.5f;

void AddTable(engine::Transform& visual, engine::Color top, engine::Color legs) {
  AddPart(visual, "Top", Shape::Box, {0, 0.8f, 0}, {1.9f, 0.12f, 1.0f}, top);
  for (const float x : {-0.8f, 0.8f}) {
    for (const float z : {-0.38f, 0.38f})
      AddPart(visual, "Leg", Shape::Box, {x, 0.37f, z}, {0.12f, 0.74f, 0.12f}, legs);
  }
}

// The position is the middle of the bundle's foot, so callers pass the height of the surface it
// stands on. Three sticks 0.17 apart are 0.5 wide in all, and the 0.54 tape stands out slightly on
// both sides.
void AddDynamiteBundle(engine::Transform& visual, glm::vec3 at) {
  for (int i = 0; i < 3; ++i) {
    const float x = at.x + (static_cast<float>(i) - 1) * 0.17f;
    AddPart(visual, "Stick", Shape::Trunk, {x, at.y + 0.22f, at.z}, {0.16f, 0.44f, 0.16f}, kRed);
  }
  AddPart(visual, "Tape", Shape::Box, {at.x, at.y + 0.26f, at.z}, {0.54f, 0.08f, 0.18f}, kDark);
  AddPart(visual, "Fuse", Shape::Trunk, {at.x, at.y + 0.5f, at.z}, {0.03f, 0.14f, 0.03f}, kWhite);
}

void BuildExplosives(engine::GameObject& root) {
  auto& station = root.AddComponent<ExplosivesObject>();
  AddPad(station, kPadSize, kRed);
  engine::Transform& visual = AddVisual(station, kModelDepth);
  AddTable(visual, kWood, kWoodDark);
  // Centred at 1.11 with a height of 0.5, the crate rests on the table at 0.86 and ends at 1.36,
  // the height given to the second bundle.
  AddPart(visual, "Crate", Shape::Box, {-0.45f, 1.11f, 0.05f}, {0.8f, 0.5f, 0.7f}, kWoodDark);
  // Slightly larger than the crate in x and z, so the band's faces do not coincide with the
  // crate's and flicker.
  AddPart(visual, "CrateBand", Shape::Box, {-0.45f, 1.11f, 0.05f}, {0.82f, 0.12f, 0.72f}, kYellow);
  AddDynamiteBundle(visual, {0.45f, 0.86f, -0.1f});
  AddDynamiteBundle(visual, {-0.45f, 1.36f, 0.0f});
  AddPart(visual, "Post", Shape::Box, {0.85f, 1.3f, 0.4f}, {0.08f, 1.2f, 0.08f}, kWoodDark);
  AddPart(visual, "Sign", Shape::Box, {0.85f, 1.95f, 0.36f}, {0.6f, 0.6f, 0.05f}, kYellow, {0, 0, 45});
  // The sign's front face is at z = 0.335 and the mark reaches to 0.315, so it stands out by 0.02.
  AddPart(visual, "SignMark", Shape::Box, {0.85f, 1.95f, 0.33f}, {0.1f, 0.34f, 0.03f}, kDark);
}

void BuildDetonator(engine::GameObject& root) {
  auto& station = root.AddComponent<DetonatorObject>();
  AddPad(station, kPadSize, kYellow);
  // Closer than the other stations: the box's front face is at 1.4 - 0.35 = 1.05, just behind the
  // pad's edge at 1 and half a unit from the standing point at 0.55.
  engine::Transform& visual = AddVisual(station, 1.4f);
  AddPart(visual, "Box", Shape::Box, {0, 0.35f, 0}, {0.8f, 0.7f, 0.7f}, kRed);
  AddPart(visual, "Stripe", Shape::Box, {0, 0.5f, -0.36f}, {0.82f, 0.14f, 0.02f}, kYellow);
  AddPart(visual, "Lid", Shape::Box, {0, 0.72f, 0}, {0.86f, 0.06f, 0.76f}, kDark);
  // The rod, bar, grips and hand points all hang from this unscaled point, so moving it alone
  // pushes the whole plunger down and takes the hands along.
  engine::Transform& plunger = AddPoint(visual, "Plunger", {0, 0.75f, 0});
  AddPart(plunger, "Rod", Shape::Trunk, {0, 0.32f, 0}, {0.08f, 0.64f, 0.08f}, kSteel);
  // Turned about z, the upright trunk becomes a crossbar from x = -0.45 to 0.45, where the two
  // grips cap its ends.
  AddPart(plunger, "Bar", Shape::Trunk, {0, 0.66f, 0}, {0.1f, 0.9f, 0.1f}, kDark, {0, 0, 90});
  for (const float x : {-0.45f, 0.45f}) AddPart(plunger, "Grip", Shape::Ball, {x, 0.66f, 0}, glm::vec3(0.16f), kYellow);
  station.handle = &plunger;
  station.leftHandle = &AddPoint(plunger, "LeftHandle", {-0.42f, 0.66f, 0});
  station.rightHandle = &AddPoint(plunger, "RightHandle", {0.42f, 0.66f, 0});
  // Where the player stands to press: in front of the box, facing it.
  station.point = &AddPoint(station.transform(), "Point", {0, 0, 0.55f});
  AddPart(visual, "Spool", Shape::Trunk, {0.65f, 0.2f, 0.25f}, {0.4f, 0.18f, 0.4f}, kWoodDark, {0, 0, 90});
  AddPart(visual, "Cable", Shape::Box, {0.65f, 0.03f, 1.1f}, {0.04f, 0.04f, 1.6f}, kDark);

  engine::GameObject& sparks = root.scene().CreateObject("Sparks", &visual);
  sparks.transform().SetLocalPosition({0, 0.8f, 0});
  auto& particles = sparks.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& settings = particles.settings();
  // Without this the burst would go off as soon as the station appears; the station starts it
  // through its particles pointer.
  settings.playOnAwake = false;
  settings.duration = 0.2f;
  settings.burstCount = 24;
  settings.startLifetime = {0.25f, 0.5f};
  settings.startSpeed = {2, 4};
  settings.startSize = {0.05f, 0.1f};
  settings.startColor = kYellow;
  settings.gravityModifier = 0.6f;
  settings.shape = engine::ParticleShape::Hemisphere;
  settings.shapeRadius = 0.2f;
  settings.additive = true;
  station.particles = &particles;
}

void BuildCleaner(engine::GameObject& root) {
  auto& station = root.AddComponent<CleanerObject>();
  AddPad(station, kPadSize, kBlue);
  engine::Transform& visual = AddVisual(station, kModelDepth);
  AddPart(visual, "Base", Shape::Box, {0, 0.08f, 0}, {1.4f, 0.16f, 0.8f}, kDark);
  for (const float x : {-0.55f, 0.55f})
    AddPart(visual, "Post", Shape::Box, {x, 0.9f, 0.2f}, {0.12f, 1.6f, 0.12f}, kBlue);
  AddPart(visual, "Beam", Shape::Box, {0, 1.7f, 0.2f}, {1.3f, 0.14f, 0.14f}, kBlue);
  AddPart(visual, "Board", Shape::Box, {0, 1.0f, 0.3f}, {1.0f, 1.1f, 0.05f}, kWhite);
  station.cleanerHolder = &AddPoint(visual, "CleanerHolder", {0, 0.95f, -0.1f});
  station.collectorController = &BuildCollector(*station.cleanerHolder);
}

// The money area beside the sell point, right of its pad: a grid of 4 × 4 places 0.5 apart.
InteractionTrigger& AddMoneyArea(SellObject& station) {
  engine::Scene& scene = station.gameObject().scene();
  engine::GameObject& object = scene.CreateObject("MoneyArea", &station.transform());
  // The pad ends at x = 1 and the 2.3 wide mat starts at 2.3 - 1.15 = 1.15, which leaves a narrow
  // gap between them.
  object.transform().SetLocalPosition({2.3f, 0, 0});
  auto& area = object.AddComponent<InteractionTrigger>();
  area.enableGrid = true;
  // Four places 0.5 apart span 1.5 from first to last, well within the mat's 2.3.
  area.gridSizeX = 4;
  area.gridSizeZ = 4;
  area.gridSpacingX = 0.5f;
  area.gridSpacingZ = 0.5f;
  area.gridAnchor = &AddPoint(object.transform(), "GridAnchor", {0, 0.1f, 0});
  AddPart(object.transform(), "Mat", Shape::Box, {0, 0.015f, 0}, {2.3f, 0.03f, 2.3f}, engine::ColorFromHex(0xD9F7DF));
  // This trigger goes into the station's list and not into station.trigger, which AddPad has
  // already set to the sell pad.
  station.moneyTriggers.push_back(&area);
  return area;
}

void BuildSell(engine::GameObject& root) {
  auto& station = root.AddComponent<SellObject>();
  AddPad(station, kPadSize, kGreen);
  engine::Transform& visual = AddVisual(station, kModelDepth);
  AddPart(visual, "Base", Shape::Box, {0, 0.45f, 0}, {1.6f, 0.9f, 1.1f}, kGreen);
  AddPart(visual, "Trim", Shape::Box, {0, 0.92f, 0}, {1.7f, 0.08f, 1.2f}, kWhite);
  AddPart(visual, "Hopper", Shape::Trunk, {0, 1.25f, 0}, {1.0f, 0.6f, 1.0f}, kSteel);
  AddPart(visual, "HopperRim", Shape::Trunk, {0, 1.56f, 0}, {1.1f, 0.06f, 1.1f}, kYellow);
  // A thin disc tipped by 90 degrees to face the player. Its back touches the base's front at z =
  // -0.55, and the mark begins where the disc ends, at -0.59.
  AddPart(visual, "Coin", Shape::Trunk, {0, 0.5f, -0.57f}, {0.55f, 0.04f, 0.55f}, kYellow, {90, 0, 0});
  AddPart(visual, "CoinMark", Shape::Box, {0, 0.5f, -0.6f}, {0.08f, 0.34f, 0.02f}, kOrange);
  AddMoneyArea(station);
}

void BuildUpgrades(engine::GameObject& root) {
  auto& station = root.AddComponent<UpgradesObject>();
  AddPad(station, kPadSize, kPurple);
  engine::Transform& visual = AddVisual(station, kModelDepth);
  AddPart(visual, "Stand", Shape::Trunk, {0, 0.5f, 0}, {0.9f, 1.0f, 0.9f}, kPurple);
  AddPart(visual, "Top", Shape::Trunk, {0, 1.03f, 0}, {1.0f, 0.06f, 1.0f}, kWhite);
  AddPart(visual, "Arrow", Shape::Box, {0, 1.5f, 0}, {0.22f, 0.7f, 0.22f}, kYellow);
  // A square turned by 45 degrees: its upper corner forms the tip at about 2.22, and its lower
  // half hides the shaft's end at 1.85.
  AddPart(visual, "ArrowHead", Shape::Box, {0, 1.9f, 0}, {0.45f, 0.45f, 0.22f}, kYellow, {0, 0, 45});
}

void BuildNextLevel(engine::GameObject& root) {
  auto& station = root.AddComponent<NextLevelObject>();
  AddPad(station, kPadSize, kGreen);
  engine::Transform& visual = AddVisual(station, kModelDepth);
  for (const float x : {-0.9f, 0.9f}) AddPart(visual, "Post", Shape::Box, {x, 1.1f, 0}, {0.14f, 2.2f, 0.14f}, kWhite);
  AddPart(visual, "Banner", Shape::Box, {0, 2.0f, 0}, {1.9f, 0.5f, 0.06f}, kGreen);
  for (int i = 0; i < 5; ++i) {
    const engine::Color color = i % 2 == 0 ? kDark : kWhite;
    AddPart(visual, "Check", Shape::Box, {-0.76f + 0.38f * static_cast<float>(i), 2.0f, -0.04f}, {0.19f, 0.19f, 0.02f},
            color);
  }
}

}  // namespace

void RegisterStationBlueprints(engine::BlueprintLibrary& library) {
  // In the order of kStationTypes.
  constexpr void (*kBuilders[])(engine::GameObject&) = {BuildExplosives, BuildDetonator, BuildCleaner,
                                                        BuildSell,       BuildUpgrades,  BuildNextLevel};
  static_assert(std::size(kBuilders) == kStationTypes.size());
  for (std::size_t i = 0; i < kStationTypes.size(); ++i) library.Register(std::string(kStationTypes[i]), kBuilders[i]);
}

}  // namespace content::stations
