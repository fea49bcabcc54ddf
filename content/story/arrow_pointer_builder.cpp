/*
 * Builds the guidance arrow from two extruded meshes, an orange face and a slightly larger white
 * rim, and registers the builder as a blueprint. One outline feeds both: ExtrudedArrow grows and
 * thickens it, AddTriangle appends the faces, and Part makes each mesh a tinted child that casts
 * no shadow. BuildArrowPointer nests them under Holder and Model, whose transforms ArrowPointer
 * receives. The root is left inactive, so whoever wants the arrow seen has to activate it.
 */
#include "content/story/arrow_pointer_builder.h"

#include <array>
#include <span>

#include "content/common/shapes.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/tutorial/arrow_pointer.h"

namespace content {
namespace {

// The arrow's outline in the x-z plane, tip at +z, counter-clockwise seen from above.
constexpr std::array<glm::vec2, 7> kOutline{
    {{0, 0.95f}, {-0.6f, 0.25f}, {-0.24f, 0.25f}, {-0.24f, -0.6f}, {0.24f, -0.6f}, {0.24f, 0.25f}, {0.6f, 0.25f}}};

void AddTriangle(engine::MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal) {
  // Swaps two corners when the winding disagrees with the normal, so callers may list them in
  // either order. The ungrown head triangle 0, 1, 6 gives a cross product with y = -0.84: on the
  // top, with normal +y, it is swapped; on the bottom it is kept.
  if (glm::dot(glm::cross(b - a, c - a), normal) < 0) std::swap(b, c);
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  // Triangles share no vertices, so the flat normals don't blend across edges.
  for (const glm::vec3& p : {a, b, c}) mesh.vertices.push_back({p, normal, {p.x, p.z}});
  mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
}

// The outline pushed out by `grow` and extruded `thickness` high, centred on y = 0.
engine::MeshData ExtrudedArrow(float grow, float thickness) {
  std::array<glm::vec2, kOutline.size()> outline{};
  glm::vec2 centre(0, 0.1f);
  for (std::size_t i = 0; i < kOutline.size(); ++i) {
    const glm::vec2 away = kOutline[i] - centre;
    // Corners move away from the centre, not along the edges' normals: with grow 0.09 the tip goes
    // from z 0.95 to 1.04. The length check keeps a corner on the centre from being normalised as
    // a zero vector.
    outline[i] = kOutline[i] + (glm::length(away) > 0 ? glm::normalize(away) * grow : glm::vec2(0));
  }
  const float h = thickness * 0.5f;
  auto top = [&](std::size_t i) { return glm::vec3(outline[i].x, h, outline[i].y); };
  auto bottom = [&](std::size_t i) { return glm::vec3(outline[i].x, -h, outline[i].y); };
  engine::MeshData mesh;
  // Faces: the head (tip and the two barbs) and the shaft, top and bottom.
  for (float side : {1.0f, -1.0f}) {
    auto at = [&](std::size_t i) { return side > 0 ? top(i) : bottom(i); };
    const glm::vec3 normal(0, side, 0);
    AddTriangle(mesh, at(0), at(1), at(6), normal);
    // Corners 2 to 5 are the shaft's rectangle, cut along 2-4; ungrown, it meets the head at z =
    // 0.25.
    AddTriangle(mesh, at(2), at(3), at(4), normal);
    AddTriangle(mesh, at(2), at(4), at(5), normal);
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t j = (i + 1) % outline.size();
    const glm::vec2 edge = outline[j] - outline[i];
    const glm::vec3 normal = glm::normalize(glm::vec3(-edge.y, 0, edge.x));
    AddTriangle(mesh, top(i), bottom(i), bottom(j), normal);
    AddTriangle(mesh, top(i), bottom(j), top(j), normal);
  }
  return mesh;
}

std::shared_ptr<engine::Material> BrightMaterial(engine::Engine& engine, std::string_view name) {
  return engine::AssetRegistry::Of(engine).GetMaterial(name, [name = std::string(name)] {
    auto material = std::make_shared<engine::Material>(engine::Colors::white, name);
    material->SetShading(engine::Shading::Unlit);
    return material;
  });
}

void Part(engine::Transform& parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
          const std::shared_ptr<engine::Material>& material, engine::Color color, glm::vec3 position) {
  engine::GameObject& object = parent.gameObject().scene().CreateObject(name, &parent);
  object.transform().SetLocalPosition(position);
  auto& renderer = object.AddComponent<engine::MeshRenderer>(mesh, material);
  renderer.SetColor(color);
  renderer.SetCastShadows(false);
}

}  // namespace

void BuildArrowPointer(engine::GameObject& root) {
  engine::Engine& engine = root.scene().engine();
  engine::AssetRegistry& assets = engine::AssetRegistry::Of(engine);
  const auto& face = assets.GetMesh("arrow_pointer_face", [] { return ExtrudedArrow(0, 0.22f); });
  // Wider but thinner than the face: half heights of 0.08 and 0.11 leave the face 0.03 proud, so
  // the rim shows just as a border and the flat sides don't coincide.
  const auto& rim = assets.GetMesh("arrow_pointer_rim", [] { return ExtrudedArrow(0.09f, 0.16f); });
  engine::GameObject& holder = root.scene().CreateObject("Holder", &root.transform());
  engine::GameObject& model = root.scene().CreateObject("Model", &holder.transform());
  model.transform().SetLocalScale(glm::vec3(0.9f));
  Part(model.transform(), "Face", face, WhiteMaterial(engine, "ArrowPointer"), engine::ColorFromHex(0xFF9A1F),
       {0, 0, 0});
  Part(model.transform(), "Rim", rim, BrightMaterial(engine, "ArrowPointerRim"), engine::Colors::white, {0, 0, 0});
  // Switched off before ArrowPointer is added, so holder and model are filled in before the object
  // can become active.
  root.SetActive(false);
  auto& arrow = root.AddComponent<ArrowPointer>();
  arrow.holder = &holder.transform();
  arrow.model = &model.transform();
}

void RegisterArrowPointerBlueprint(engine::BlueprintLibrary& library) {
  library.Register(kArrowPointerName, BuildArrowPointer);
}

}  // namespace content
