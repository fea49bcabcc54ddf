#include "content/stations/collector_model.h"
#include "content/common/swatches.h"

#include "content/common/shapes.h"
#include "content/stations/station_parts.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/characters/collector_area.h"
#include "game/characters/collector_controller.h"
#include "game/effects/closed_circle.h"

namespace content::stations {
namespace {

constexpr engine::Color kDebris = swatch::kWood;

// The fill runs along the tank's local y, its upright axis. This material holds only the colours
// and the axis; the amount is set on the renderer in BuildCollector.
std::shared_ptr<engine::Material> TankMaterial(engine::Engine& engine) {
  return engine::AssetRegistry::Of(engine).GetMaterial("collector_tank", [] {
    auto material = std::make_shared<engine::Material>(swatch::kIce, "collector_tank");
    material->SetFillColor(kDebris);
    material->SetFillAxis({0, 1, 0});
    return material;
  });
}

CollectorArea& AddArea(engine::Transform& collector) {
  engine::GameObject& object = collector.gameObject().scene().CreateObject("CollectorArea", &collector);
  auto& area = object.AddComponent<CollectorArea>();
  engine::GameObject& ring = object.scene().CreateObject("Ring", &object.transform());
  ring.transform().SetLocalPosition({0, 0.04f, 0});
  // The quarter turn about x stands the ring's local z upright. The line is aligned to that axis,
  // so its ribbon lies flat on the ground instead of standing on edge.
  ring.transform().SetLocalRotation(engine::Euler(90, 0, 0));
  auto& line = ring.AddComponent<engine::LineRenderer>();
  // Points are in the ring's own space, so the circle moves with the collector without being
  // rebuilt.
  line.SetUseWorldSpace(false);
  line.SetAlignment(engine::LineAlignment::TransformZ);
  line.SetWidth(0.08f);
  line.SetColor(swatch::Faded(swatch::kCyan, 0.9f));
  auto& circle = ring.AddComponent<ClosedCircle>();
  circle.numSegments = 72;
  area.closedCircle = &circle;
  object.SetActive(false);
  return area;
}

// Dust drawn into the intake: particles start on a ring around it and rush to its middle.
engine::GameObject& AddSwirl(engine::Transform& intake) {
  engine::GameObject& object = intake.gameObject().scene().CreateObject("Suction", &intake);
  auto& swirl = object.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& settings = swirl.settings();
  settings.looping = true;
  settings.rateOverTime = 40;
  settings.startLifetime = 0.3f;
  // Negative speeds send particles inwards from the sphere. In their 0.3 s they cover 0.48 to
  // 0.72, around the radius of 0.6, so they die near the middle; change speed, lifetime and radius
  // together.
  settings.startSpeed = {-2.4f, -1.6f};
  settings.startSize = {0.05f, 0.12f};
  settings.startColor = swatch::Faded(swatch::kIce, 0.8f);
  settings.shape = engine::ParticleShape::Sphere;
  settings.shapeRadius = 0.6f;
  settings.endSizeMultiplier = 0.3f;
  // About 40 × 0.3 = 12 particles live at once, so the cap leaves ample room.
  settings.maxParticles = 40;
  object.SetActive(false);
  return object;
}

engine::GameObject& AddFullSparkle(engine::Transform& tank) {
  engine::GameObject& object = tank.gameObject().scene().CreateObject("Full", &tank);
  // Measured in the scaled tank's units: 0.5 × 0.28 puts the sparkle 0.14 above the tank's middle,
  // at its top.
  object.transform().SetLocalPosition({0, 0.5f, 0});
  auto& sparkle = object.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& settings = sparkle.settings();
  settings.looping = true;
  settings.rateOverTime = 12;
  settings.startLifetime = 0.6f;
  settings.startSpeed = {0.6f, 1.2f};
  settings.startSize = {0.06f, 0.12f};
  settings.startColor = swatch::kAlert;
  settings.shape = engine::ParticleShape::Hemisphere;
  settings.shapeRadius = 0.2f;
  settings.additive = true;
  settings.maxParticles = 20;
  object.SetActive(false);
  return object;
}

}  // namespace

CollectorController& BuildCollector(engine::Transform& holder) {
  engine::Scene& scene = holder.gameObject().scene();
  engine::GameObject& root = scene.CreateObject("Collector", &holder);
  engine::Transform& body = root.transform();
  auto& collector = root.AddComponent<CollectorController>();

  // A hand-held vacuum laid out around the grip at the origin (the right hand, or the station's
  // hook): the motor and the clear tank just ahead of the hand, a wand running forward and down to
  // the nozzle on the ground, and a second grip on the wand's top for the left hand.
  AddPart(body, "Grip", Shape::Trunk, {0, 0, 0}, {0.07f, 0.16f, 0.07f}, palette::kDark, {90, 0, 0});
  AddPart(body, "Motor", Shape::Box, {0, -0.04f, 0.17f}, {0.26f, 0.2f, 0.3f}, palette::kYellow);
  engine::GameObject& tankObject = scene.CreateObject("Tank", &body);
  // A tank big enough to see the debris rise in from the follow camera.
  tankObject.transform().SetLocalPosition({0, 0.22f, 0.2f});
  tankObject.transform().SetLocalScale({0.32f, 0.42f, 0.32f});
  auto& tank = tankObject.AddComponent<engine::MeshRenderer>(TrunkMesh(scene.engine()), TankMaterial(scene.engine()));
  tank.SetFloat(engine::ShaderProperty::FillAmount, 0.6f);
  collector.fillMesh = &tank;
  AddPart(body, "Cap", Shape::Trunk, {0, 0.44f, 0.2f}, {0.34f, 0.05f, 0.34f}, palette::kBlue);
  // The wand from the motor's front (0, -0.1, 0.28) to the nozzle (0, -0.86, 0.72).
  AddPart(body, "Wand", Shape::Trunk, {0, -0.48f, 0.5f}, {0.07f, 0.88f, 0.07f}, palette::kSteel, {-30, 0, 0});
  AddPart(body, "Collar", Shape::Trunk, {0, -0.12f, 0.29f}, {0.1f, 0.08f, 0.1f}, palette::kBlue, {-30, 0, 0});
  AddPart(body, "FrontGrip", Shape::Trunk, {-0.16f, 0.2f, 0.22f}, {0.06f, 0.14f, 0.06f}, palette::kDark, {0, 0, 90});
  AddPart(body, "Nozzle", Shape::Box, {0, -0.87f, 0.76f}, {0.34f, 0.07f, 0.18f}, palette::kYellow);
  collector.handle = &AddPoint(body, "Handle", {0, 0, 0});
  collector.frontHandle = &AddPoint(body, "FrontHandle", {-0.22f, 0.2f, 0.22f});
  collector.hole = &AddPoint(body, "Intake", {0, -0.88f, 0.82f});
  collector.effect = &AddSwirl(*collector.hole);
  collector.particles = &AddFullSparkle(tankObject.transform());
  collector.area = &AddArea(body);
  return collector;
}

}  // namespace content::stations
