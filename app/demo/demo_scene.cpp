/*
 * Builds the demo's 3D scene from generated meshes, plain coloured materials and one sprite
 * painted in code, and hands the parts that others attach to back in a DemoWorld. The ground
 * plot's top at y = 0.1 is the level the other heights are based on. After the build a DemoMotion
 * component drives the scene each frame: it turns the ring, refires the particle burst and moves
 * the fill of the figure's tank. The burst switches its object off when it ends, so ReplayBurst is
 * the way to start it, from the timer as well as from outside.
 */
#include "app/demo/demo_scene.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace blastyard::demo {
namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;

// Ten up and ten back, looking at the origin, gives a view 45 degrees down along +z; a larger z is
// therefore farther from the camera.
constexpr glm::vec3 kCameraOffset{0, 10, -10};

// Keeps the demo moving: the ring turns, the burst replays and the featured box bobs its fill.
class DemoMotion : public engine::Component {
 public:
  // Keeps plain pointers, so the ring, the burst and the tank must live as long as this component.
  DemoMotion(engine::Transform& ring, engine::ParticleSystem& burst, MeshRenderer& tank)
      : ring_(&ring), burst_(&burst), tank_(&tank) {}

  void Update() override {
    // Scaled by the frame time, so the ring turns 20 degrees a second at any frame rate.
    ring_->Rotate({0, 0, 20 * engine::Time::deltaTime()});
    sinceBurst_ += engine::Time::deltaTime();
    if (sinceBurst_ > kBurstPeriod) {
      // Reset to zero, not reduced by the period, so the overshoot of a frame is dropped and a
      // long frame fires one burst, not several.
      sinceBurst_ = 0;
      ReplayBurst(*burst_);
    }
    // Half plus half a sine stays within 0 to 1. One full swing takes 2 pi / 1.5, about 4.2
    // seconds.
    tank_->SetFloat(engine::ShaderProperty::Fill, 0.5f + 0.5f * std::sin(engine::Time::time() * 1.5f));
  }

 private:
  engine::Transform* ring_;
  engine::ParticleSystem* burst_;
  MeshRenderer* tank_;
  static constexpr float kBurstPeriod = 1.5f;
  float sinceBurst_ = 1.0f;  // the first burst half a second in
};

// Position is local: relative to the parent if there is one, otherwise the world position. Mesh
// and material are shared pointers, so many objects can use the same ones.
GameObject& AddMesh(engine::Scene& scene, const char* name, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material, glm::vec3 position, engine::Transform* parent = nullptr) {
  GameObject& object = scene.CreateObject(name, parent);
  object.transform().SetLocalPosition(position);
  object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return object;
}

engine::Camera& BuildCamera(engine::Scene& scene) {
  GameObject& object = scene.CreateObject("Main Camera");
  object.transform().SetPosition(kCameraOffset);
  object.transform().LookAt(glm::vec3(0));
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetFieldOfView(50);
  camera.SetClipPlanes(0.3f, 200);
  camera.SetBackgroundColor(ColorFromHex(0xBFE6FF));
  return camera;
}

void BuildSun(engine::Scene& scene) {
  GameObject& object = scene.CreateObject("Sun");
  object.transform().SetRotation(engine::Euler(45, -35, 0));
  auto& light = object.AddComponent<engine::Light>();
  light.SetColor(ColorFromHex(0xFFF4E0));
  light.SetIntensity(0.95f);
  light.SetShadowStrength(0.7f);
}

void BuildGround(engine::Scene& scene) {
  // Flat ground shadows nothing; keeping it out of the shadow pass saves filling the whole map.
  auto grass = std::make_shared<Material>(ColorFromHex(0x8FD16A), "Grass");
  AddMesh(scene, "Ground", std::make_shared<Mesh>(engine::Meshes::Plane({120, 120})), grass, {0, 0, 0})
      .GetComponent<MeshRenderer>()
      ->SetCastShadows(false);
  auto plot = std::make_shared<Material>(ColorFromHex(0xF2E3C2), "Plot");
  // A slab 0.1 high centred at y = 0.05 spans 0 to 0.1, and in z it reaches from -4 to 8.
  AddMesh(scene, "Plot", std::make_shared<Mesh>(engine::Meshes::Box({12, 0.1f, 12})), plot, {0, 0.05f, 2})
      .GetComponent<MeshRenderer>()
      ->SetCastShadows(false);
}

// A little house of crates behind the featured box.
void BuildCrates(engine::Scene& scene, const std::shared_ptr<Mesh>& box, std::vector<GameObject*>& crates) {
  const Color colors[] = {ColorFromHex(0xF29E4C), ColorFromHex(0xF1C453), ColorFromHex(0xEFEA5A),
                          ColorFromHex(0x83E377), ColorFromHex(0x16DB93), ColorFromHex(0x0DB39E)};
  auto crate = std::make_shared<Material>(engine::Colors::white, "Crate");
  // Counts on across the layers, so the colours do not restart with each row: the seventh of the
  // nine crates takes the first colour again.
  int n = 0;
  for (int layer = 0; layer < 3; ++layer) {
    // Each layer loses one crate at both ends: x runs from -2 to 2, then -1 to 1, then only 0,
    // which makes 5 + 3 + 1 = 9 crates.
    for (int x = -2 + layer; x <= 2 - layer; ++x) {
      // Unit boxes 1.05 apart leave gaps of 0.05. The lowest centre is at 0.6, the plot's top of
      // 0.1 plus half a box, and each layer adds exactly one box height.
      GameObject& object = AddMesh(scene, "Crate", box, crate, {x * 1.05f, 0.6f + layer * 1.0f, 4.5f});
      object.GetComponent<MeshRenderer>()->SetColor(colors[n++ % 6]);
      crates.push_back(&object);
    }
  }
}

// A figure made of simple meshes, the way characters are put together.
GameObject& BuildFigure(engine::Scene& scene) {
  auto body = std::make_shared<Material>(ColorFromHex(0x3D7BE0), "Body");
  auto skin = std::make_shared<Material>(ColorFromHex(0xFFD2A6), "Skin");
  GameObject& root = scene.CreateObject("Figure");
  // The root is at the feet, on top of the plot. The parts below are placed relative to it, so
  // moving or turning the root carries the whole figure.
  root.transform().SetPosition({-2.6f, 0.1f, 0.5f});
  root.transform().SetRotation(engine::Euler(0, 30, 0));
  AddMesh(scene, "Body", std::make_shared<Mesh>(engine::Meshes::Capsule(0.35f, 1.3f)), body, {0, 0.75f, 0},
          &root.transform());
  AddMesh(scene, "Head", std::make_shared<Mesh>(engine::Meshes::Sphere(0.3f)), skin, {0, 1.65f, 0}, &root.transform());
  auto tank = std::make_shared<Material>(ColorFromHex(0xDDE3EA), "Tank");
  // The colour of the part that DemoMotion raises and lowers through the Fill property.
  tank->SetFillColor(ColorFromHex(0x6B4E3D));
  AddMesh(scene, "Tank", std::make_shared<Mesh>(engine::Meshes::Cylinder(0.25f, 0.8f)), tank, {0, 0.9f, -0.45f},
          &root.transform());
  return root;
}

// The circle is drawn in the object's own xy plane and laid flat by the turn of 90 degrees about
// x. That is why the points are in local space and the line faces along the transform's z: both
// follow the ring as it turns.
engine::Transform& BuildRing(engine::Scene& scene, float radius) {
  GameObject& object = scene.CreateObject("Ring");
  object.transform().SetPosition({0, 0.12f, 0});
  object.transform().SetRotation(engine::Euler(90, 0, 0));
  auto& line = object.AddComponent<engine::LineRenderer>();
  line.SetUseWorldSpace(false);
  line.SetAlignment(engine::LineAlignment::TransformZ);
  line.SetWidth(0.12f);
  line.SetColor(Color(1, 1, 1, 0.95f));
  constexpr int kSegments = 96;
  // One point more than there are segments: the last, at a full turn, falls on the first and
  // closes the circle.
  line.SetPositionCount(kSegments + 1);
  for (int i = 0; i <= kSegments; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kSegments;
    line.SetPosition(i, {std::sin(angle) * radius, std::cos(angle) * radius, 0});
  }
  auto fill = std::make_shared<Material>(Color(1, 1, 1, 0.25f), "Area");
  fill->SetBlendMode(engine::BlendMode::Transparent);
  fill->SetShading(engine::Shading::Unlit);
  // Local z points down after the turn, so 0.01 puts the disc at y = 0.11: under the line at 0.12
  // and still above the plot at 0.1, which keeps the surfaces from flickering into each other.
  AddMesh(scene, "Area", std::make_shared<Mesh>(engine::Meshes::Disc(radius)), fill, {0, 0, 0.01f}, &object.transform())
      .GetComponent<MeshRenderer>()
      ->SetCastShadows(false);
  return object.transform();
}

// A coin picture lying on the ground, made from raw pixels.
void BuildCoinSprite(engine::Scene& scene) {
  constexpr int kSize = 64;
  std::vector<std::uint8_t> pixels(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Distance of the pixel's centre from the middle of the picture, in radii of 32 pixels.
      // Pixel (31, 31) gives about 0.02 and is the light inner gold; the corner (0, 0) gives about
      // 1.39 and stays clear.
      const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - kSize * 0.5f) / (kSize * 0.5f);
      const Color c = d < 0.7f ? ColorFromHex(0xFFD23F) : d < 0.95f ? ColorFromHex(0xE8A317) : engine::Colors::clear;
      // Four bytes a pixel, row by row: pixel (x, y) starts at (y * 64 + x) * 4. The colour parts
      // run from 0 to 1 and are stretched to 0 to 255.
      for (int k = 0; k < 4; ++k) pixels[(y * kSize + x) * 4 + k] = static_cast<std::uint8_t>(c[k] * 255);
    }
  }
  GameObject& object = scene.CreateObject("Coin");
  object.transform().SetPosition({3, 0.13f, -1});
  object.transform().SetRotation(engine::Euler(90, 0, 0));
  object.AddComponent<engine::SpriteRenderer>().SetSprite(
      engine::Sprite::Create(engine::Texture::FromRgbaTopDown({kSize, kSize}, pixels), 48));
}

engine::ParticleSystem& BuildBurst(engine::Scene& scene) {
  GameObject& object = scene.CreateObject("Burst");
  object.transform().SetPosition({2.5f, 1.0f, 1.5f});
  auto& burst = object.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = burst.settings();
  s.duration = 0.2f;
  // Nothing plays on its own; the first burst comes from DemoMotion's timer or from a call to
  // ReplayBurst.
  s.playOnAwake = false;
  s.burstCount = 40;
  s.startLifetime = {0.8f, 1.4f};
  s.startSpeed = {2.5f, 4.5f};
  s.startSize = {0.45f, 0.75f};
  s.gravityModifier = 0.4f;
  s.drag = 0.8f;
  s.shape = engine::ParticleShape::Hemisphere;
  s.shapeRadius = 0.3f;
  s.simulationSpace = engine::ParticleSimulationSpace::World;
  // The finished burst disables its whole object, which is the reason ReplayBurst has to activate
  // it before playing.
  s.stopAction = engine::ParticleStopAction::Disable;
  // The last key has alpha 0, so particles fade out instead of vanishing at the end of their life.
  s.colorOverLifetime.keys = {
      {0, ColorFromHex(0xFFF3B0)}, {0.5f, ColorFromHex(0xFFB347)}, {1, Color(1, 0.5f, 0.2f, 0)}};
  s.endSizeMultiplier = 0.5f;
  return burst;
}

// Fills rows of 40 from the near side outward; a count of 0 builds no boxes. With 2000 there are
// 50 rows, the last at z = 7 + 49 * 0.55 = 33.95. All boxes share one mesh and one material, and
// differ only in the colour set on their renderers.
void BuildField(engine::Scene& scene, const std::shared_ptr<Mesh>& box, int count) {
  const Color colors[] = {ColorFromHex(0xFF8FA3), ColorFromHex(0x8EC5FF), ColorFromHex(0xB9F18C),
                          ColorFromHex(0xFFE08A)};
  auto material = std::make_shared<Material>(engine::Colors::white, "Field");
  const int columns = 40;
  for (int i = 0; i < count; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    // Columns run from -20 to 19, so x goes from -11 to 10.45. A step of 0.55 with boxes scaled to
    // 0.45 leaves gaps of 0.1.
    GameObject& object =
        AddMesh(scene, "FieldBox", box, material, {(column - columns / 2) * 0.55f, 0.25f, 7.0f + row * 0.55f});
    object.transform().SetLocalScale(glm::vec3(0.45f));
    // Row plus column shifts the colours by one in each row, giving diagonal stripes.
    object.GetComponent<MeshRenderer>()->SetColor(colors[(row + column) % 4]);
  }
}

}  // namespace

// Activation comes first because the object may have been disabled by the end of the last burst;
// it may also still be active when the button or the timer calls again.
void ReplayBurst(engine::ParticleSystem& burst) {
  burst.gameObject().SetActive(true);
  burst.Play();
}

DemoWorld BuildDemoWorld(engine::Scene& scene, const DemoOptions& options) {
  DemoWorld world;
  world.camera = &BuildCamera(scene);
  BuildSun(scene);
  BuildGround(scene);
  // The crates, the field and the featured box share this one unit mesh; only their transforms and
  // colours differ.
  auto box = std::make_shared<Mesh>(engine::Meshes::Box());
  BuildCrates(scene, box, world.obstacles);
  BuildField(scene, box, options.fieldBoxes);

  auto featured = std::make_shared<Material>(ColorFromHex(0xE84855), "Featured");
  world.featuredBox = &AddMesh(scene, "FeaturedBox", box, featured, {0, 0.6f, 0});
  // Added to the crates so that whoever gives the obstacles colliders covers this box as well.
  world.obstacles.push_back(world.featuredBox);
  world.figure = &BuildFigure(scene);
  engine::Transform& ring = BuildRing(scene, 1.6f);
  BuildCoinSprite(scene);
  world.burst = &BuildBurst(scene);

  GameObject& director = scene.CreateObject("Demo");
  // The tank is looked up by its object name and used without a null check, so BuildFigure must
  // have run before and the name has to stay the same in both places.
  director.AddComponent<DemoMotion>(ring, *world.burst, *scene.Find("Tank")->GetComponent<MeshRenderer>());
  return world;
}

}  // namespace blastyard::demo
