#include "content/story/car_builder.h"
#include "content/common/swatches.h"

#include "content/common/shapes.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/car.h"
#include "game/core/car_motion.h"

namespace content {
namespace {

constexpr float kWheelRadius = 0.38f;
constexpr float kWheelWidth = 0.3f;

engine::Engine& E(const engine::Transform& transform) { return transform.gameObject().scene().engine(); }

engine::Transform& Node(engine::Transform& parent, const char* name, glm::vec3 position) {
  engine::GameObject& object = parent.gameObject().scene().CreateObject(name, &parent);
  object.transform().SetLocalPosition(position);
  return object.transform();
}

void Box(engine::Transform& parent, const char* name, engine::Color color, glm::vec3 position, glm::vec3 size) {
  engine::Transform& part = Node(parent, name, position);
  part.SetLocalScale(size);
  part.gameObject()
      .AddComponent<engine::MeshRenderer>(BoxMesh(E(parent)), WhiteMaterial(E(parent), "Car"))
      .SetColor(color);
}

// The wheel turns about its own x axis; the tyre and the hub beneath it lie along that axis.
engine::Transform& Wheel(engine::Transform& parent, glm::vec3 position) {
  engine::Transform& wheel = Node(parent, "Wheel", position);
  engine::Transform& tyre = Node(wheel, "Tyre", glm::vec3(0));
  // The quarter turn about z lays the trunk's y axis along x. Scale applies before the turn, so
  // the tyre's width is still given as y.
  tyre.SetLocalRotation(engine::AngleAxis(90, {0, 0, 1}));
  tyre.SetLocalScale({kWheelRadius * 2, kWheelWidth, kWheelRadius * 2});
  tyre.gameObject()
      .AddComponent<engine::MeshRenderer>(TrunkMesh(E(parent)), WhiteMaterial(E(parent), "Car"))
      .SetColor(swatch::kInk);
  // Puts the hub on the face away from the car. At x = 0.16 and 0.04 thick, the bars span 0.14 to
  // 0.18, starting inside the tyre's face at 0.15 so no gap shows.
  const float side = position.x < 0 ? -1.0f : 1.0f;
  Box(wheel, "Hub", swatch::kMist, {side * (kWheelWidth * 0.5f + 0.01f), 0, 0}, {0.04f, 0.42f, 0.12f});
  Box(wheel, "Hub", swatch::kMist, {side * (kWheelWidth * 0.5f + 0.01f), 0, 0}, {0.04f, 0.12f, 0.42f});
  return wheel;
}

}  // namespace

Car& BuildCar(engine::GameObject& root) {
  engine::Transform& transform = root.transform();
  const engine::Color paint = swatch::kBlue;
  const engine::Color trim = swatch::kYellow;
  const engine::Color glass = swatch::kIce;
  const engine::Color dark = swatch::kInkSoft;

  // The body's pivot sits between the axles, so a pitch dips the nose and lifts the tail.
  engine::Transform& body = Node(transform, "Body", {0, kWheelRadius, 0});
  Box(body, "Chassis", paint, {0, 0.32f, 0}, {1.8f, 0.5f, 3.8f});
  // Trim is slightly larger than what it covers, to avoid coincident faces: 0.02 more width than
  // the chassis leaves the stripe 0.01 proud on each side.
  Box(body, "Stripe", trim, {0, 0.34f, 0}, {1.82f, 0.12f, 3.82f});
  Box(body, "Cabin", paint, {0, 0.9f, 0.35f}, {1.6f, 0.7f, 1.5f});
  Box(body, "Roof", swatch::kCream, {0, 1.28f, 0.35f}, {1.64f, 0.08f, 1.56f});
  Box(body, "Windscreen", glass, {0, 0.92f, 1.11f}, {1.4f, 0.5f, 0.04f});
  Box(body, "RearWindow", glass, {0, 0.95f, -0.41f}, {1.4f, 0.4f, 0.04f});
  for (const float side : {-1.0f, 1.0f}) {
    Box(body, "SideWindow", glass, {side * 0.81f, 0.95f, 0.35f}, {0.04f, 0.42f, 1.1f});
    Box(body, "Headlight", swatch::kGlow, {side * 0.6f, 0.42f, 1.91f}, {0.34f, 0.18f, 0.04f});
    Box(body, "Taillight", swatch::kRed, {side * 0.7f, 0.42f, -1.91f}, {0.22f, 0.16f, 0.04f});
    Box(body, "BedSide", paint, {side * 0.84f, 0.72f, -1.2f}, {0.12f, 0.32f, 1.4f});
    Box(body, "Mirror", dark, {side * 0.95f, 0.92f, 1.0f}, {0.14f, 0.14f, 0.08f});
  }
  Box(body, "Bed", dark, {0, 0.58f, -1.2f}, {1.56f, 0.04f, 1.4f});
  Box(body, "Tailgate", paint, {0, 0.72f, -1.84f}, {1.8f, 0.32f, 0.12f});
  Box(body, "Bumper", dark, {0, 0.12f, 1.95f}, {1.84f, 0.18f, 0.14f});
  Box(body, "Bumper", dark, {0, 0.12f, -1.95f}, {1.84f, 0.18f, 0.14f});
  Box(body, "Grille", dark, {0, 0.3f, 1.91f}, {0.7f, 0.2f, 0.04f});
  // The crew's load: a crate of explosives in the bed.
  Box(body, "Crate", swatch::kWood, {0.2f, 0.8f, -1.3f}, {0.7f, 0.4f, 0.6f});
  // Both crates rest on the bed's top at y = 0.6: here 0.74 less half of 0.28, above 0.8 less half
  // of 0.4.
  Box(body, "Crate", swatch::kRed, {-0.4f, 0.74f, -1.0f}, {0.4f, 0.28f, 0.4f});

  auto& motion = root.AddComponent<CarMotion>();
  motion.body = &body;
  // The same constant sizes the tyres and sets the axle height, so motion and model agree when it
  // changes.
  motion.wheelRadius = kWheelRadius;
  for (const float side : {-1.0f, 1.0f}) {
    for (const float axle : {1.25f, -1.25f}) {
      // Axles sit one radius up, so the tyres touch y = 0. The list runs front then rear at -x,
      // then front and rear at +x.
      motion.wheels.push_back(&Wheel(transform, {side * 0.86f, kWheelRadius, axle}));
    }
  }
  return root.AddComponent<Car>();
}

}  // namespace content
