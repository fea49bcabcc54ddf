#include "content/stations/collector_model.h"
#include "content/common/swatches.h"

#include "content/stations/station_parts.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "content/common/shapes.h"
#include "game/ui/closed_circle.h"
#include "game/world/collector_area.h"
#include "game/world/collector_controller.h"

namespace content::stations {
namespace {

constexpr engine::Color kDebris = swatch::kWood;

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
  ring.transform().SetLocalRotation(engine::Euler(90, 0, 0));
  auto& line = ring.AddComponent<engine::LineRenderer>();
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
  settings.startSpeed = {-2.4f, -1.6f};
  settings.startSize = {0.05f, 0.12f};
  settings.startColor = swatch::Faded(swatch::kIce, 0.8f);
  settings.shape = engine::ParticleShape::Sphere;
  settings.shapeRadius = 0.6f;
  settings.endSizeMultiplier = 0.3f;
  settings.maxParticles = 40;
  object.SetActive(false);
  return object;
}

engine::GameObject& AddFullSparkle(engine::Transform& tank) {
  engine::GameObject& object = tank.gameObject().scene().CreateObject("Full", &tank);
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

  // Worn on the back: the tank upright, the hose over the right shoulder to the nozzle in front.
  engine::GameObject& tankObject = scene.CreateObject("Tank", &body);
  tankObject.transform().SetLocalPosition({0, 0, -0.05f});
  tankObject.transform().SetLocalScale({0.42f, 0.62f, 0.42f});
  auto& tank = tankObject.AddComponent<engine::MeshRenderer>(TrunkMesh(scene.engine()), TankMaterial(scene.engine()));
  tank.SetFloat(engine::ShaderProperty::FillAmount, 0.6f);
  collector.fillMesh = &tank;
  AddPart(body, "Cap", Shape::Trunk, {0, 0.34f, -0.05f}, {0.46f, 0.08f, 0.46f}, palette::kBlue);
  AddPart(body, "Base", Shape::Trunk, {0, -0.34f, -0.05f}, {0.46f, 0.08f, 0.46f}, palette::kBlue);
  AddPart(body, "Motor", Shape::Ball, {0, 0.42f, -0.05f}, {0.22f, 0.16f, 0.22f}, palette::kYellow);
  const glm::vec3 hose[] = {{0.18f, 0.36f, 0.12f}, {0.3f, 0.3f, 0.32f}, {0.36f, 0.12f, 0.52f}, {0.36f, -0.12f, 0.68f}};
  for (const glm::vec3 point : hose) AddPart(body, "Hose", Shape::Ball, point, glm::vec3(0.12f), palette::kDark);
  AddPart(body, "Pipe", Shape::Trunk, {0.36f, -0.4f, 0.78f}, {0.1f, 0.5f, 0.1f}, palette::kSteel, {20, 0, 0});
  AddPart(body, "Nozzle", Shape::Box, {0.36f, -0.66f, 0.9f}, {0.3f, 0.08f, 0.16f}, palette::kYellow, {20, 0, 0});
  collector.handle = &AddPoint(body, "Handle", {0.36f, -0.1f, 0.7f});
  collector.hole = &AddPoint(body, "Intake", {0.36f, -0.7f, 0.95f});
  collector.effect = &AddSwirl(*collector.hole);
  collector.particles = &AddFullSparkle(tankObject.transform());
  collector.area = &AddArea(body);
  return collector;
}

}  // namespace content::stations
