#include "content/level/decorations.h"
#include "content/common/swatches.h"

#include <cstdlib>
#include <string>

#include "content/common/shapes.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/layers.h"

namespace content {
namespace {

engine::Engine& E(const engine::Transform& transform) { return transform.gameObject().scene().engine(); }
engine::Engine& E(const engine::GameObject& object) { return object.scene().engine(); }

glm::vec3 Point(const std::vector<float>& xyz) { return {xyz[0], xyz[1], xyz[2]}; }

engine::Color Hex(const std::string& text) {
  return engine::ColorFromHex(static_cast<std::uint32_t>(std::strtoul(text.c_str() + 1, nullptr, 16)));
}

engine::GameObject& Part(engine::Transform& parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                         const char* material, engine::Color color, glm::vec3 position,
                         glm::vec3 scale = glm::vec3(1)) {
  engine::GameObject& object = parent.gameObject().scene().CreateObject(name, &parent);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalScale(scale);
  object.AddComponent<engine::MeshRenderer>(mesh, WhiteMaterial(parent.gameObject().scene().engine(), material))
      .SetColor(color);
  return object;
}

void Tree(engine::Transform& root, glm::vec3 size, bool pine) {
  const engine::Color bark = swatch::kBark;
  Part(root, "Trunk", TrunkMesh(E(root)), "Plant", bark, {0, size.y * 0.2f, 0},
       {size.x * 0.18f, size.y * 0.4f, size.x * 0.18f});
  if (pine) {
    for (int tier = 0; tier < 3; ++tier) {
      const float width = size.x * (1.0f - tier * 0.25f);
      Part(root, "Crown", BallMesh(E(root)), "Plant", engine::ColorFromHex(tier % 2 ? 0x2E9E5B : 0x278A4F),
           {0, size.y * (0.4f + tier * 0.2f), 0}, {width, size.y * 0.32f, width});
    }
    return;
  }
  Part(root, "Crown", BallMesh(E(root)), "Plant", swatch::kLeaf, {0, size.y * 0.62f, 0},
       {size.x, size.y * 0.6f, size.z});
  Part(root, "Crown", BallMesh(E(root)), "Plant", swatch::kLeafLight, {size.x * 0.22f, size.y * 0.78f, -size.z * 0.1f},
       size * 0.55f);
}

}  // namespace

void BuildGround(engine::Transform& parent, const LevelFile& level) {
  WhiteMaterial(E(parent), "Ground")->SetDrawOrder(1);  // under everything else: drawn after it
  const glm::vec2 ground{level.groundSize[0], level.groundSize[1]};
  const std::string meshName = "ground_" + std::to_string(ground.x) + "x" + std::to_string(ground.y);
  const auto& mesh =
      engine::AssetRegistry::Of(E(parent)).GetMesh(meshName, [ground] { return engine::Meshes::Plane(ground); });
  engine::GameObject& grass = Part(parent, "Ground", mesh, "Ground", Hex(level.groundColor), {0, 0, 0});
  grass.GetComponent<engine::MeshRenderer>()->SetCastShadows(false);
  grass.SetLayer(Layers::Ground);
  auto& floor = grass.AddComponent<engine::BoxCollider>();
  floor.SetSize({ground.x, 1, ground.y});
  floor.SetCenter({0, -0.5f, 0});
  const glm::vec3 plot{level.plotSize[0], 0.04f, level.plotSize[1]};
  Part(parent, "Plot", BoxMesh(E(parent)), "Ground", Hex(level.plotColor),
       {level.plotCentre[0], 0.02f, level.plotCentre[1]}, plot)
      .GetComponent<engine::MeshRenderer>()
      ->SetCastShadows(false);
}

void BuildDecoration(engine::Transform& parent, const DecorationFile& decoration) {
  engine::GameObject& root = parent.gameObject().scene().CreateObject(decoration.type, &parent);
  root.transform().SetLocalPosition(Point(decoration.position));
  root.transform().SetLocalRotation(engine::AngleAxis(decoration.turn, {0, 1, 0}));
  const glm::vec3 size = Point(decoration.size);
  const std::string& type = decoration.type;
  if (type == "tree" || type == "pine") return Tree(root.transform(), size, type == "pine");
  if (type == "bush") {
    Part(root.transform(), "Bush", BallMesh(E(root)), "Plant", swatch::kBush, {0, size.y / 2, 0}, size);
  } else if (type == "rock") {
    Part(root.transform(), "Rock", BallMesh(E(root)), "Stone", swatch::kStone, {0, size.y / 3, 0}, size);
  } else if (type == "flowers") {
    const engine::Color colors[] = {swatch::kPink, swatch::kYellow, swatch::kWhite};
    for (int i = 0; i < 5; ++i) {
      const glm::vec3 at{(i % 3 - 1) * size.x / 3, size.y / 2, (i / 3 - 0.5f) * size.z / 2};
      Part(root.transform(), "Flower", BallMesh(E(root)), "Plant", colors[i % 3], at, glm::vec3(size.y));
    }
  } else if (type == "path") {
    Part(root.transform(), "Path", BoxMesh(E(root)), "Ground", swatch::kPath, {0, 0.03f, 0}, {size.x, 0.05f, size.z})
        .GetComponent<engine::MeshRenderer>()
        ->SetCastShadows(false);
  } else if (type == "fence") {
    const int posts = std::max(2, static_cast<int>(size.x / 1.5f) + 1);
    for (int i = 0; i < posts; ++i) {
      const float x = -size.x / 2 + size.x * i / (posts - 1);
      Part(root.transform(), "Post", BoxMesh(E(root)), "Plant", swatch::kWhite, {x, size.y / 2, 0},
           {0.14f, size.y, 0.14f});
    }
    for (const float y : {0.35f, 0.75f}) {
      Part(root.transform(), "Rail", BoxMesh(E(root)), "Plant", swatch::kCream, {0, size.y * y, 0},
           {size.x, 0.1f, 0.05f});
    }
    // The plot's fences keep the player on the plot.
    auto& wall = root.AddComponent<engine::BoxCollider>();
    wall.SetSize({size.x, size.y, 0.2f});
    wall.SetCenter({0, size.y / 2, 0});
  }
}

}  // namespace content
