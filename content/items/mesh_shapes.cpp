#include "content/items/mesh_shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>

#include "engine/core/random.h"
#include "engine/math/rotation.h"
#include "engine/render/mesh_builders.h"

namespace content::shapes {

engine::MeshData Transformed(engine::MeshData mesh, const glm::mat4& transform) {
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (engine::Vertex& vertex : mesh.vertices) {
    vertex.position = glm::vec3(transform * glm::vec4(vertex.position, 1));
    vertex.normal = glm::normalize(normals * vertex.normal);
  }
  return mesh;
}

void Append(engine::MeshData& into, const engine::MeshData& part) {
  const auto offset = static_cast<std::uint32_t>(into.vertices.size());
  into.vertices.insert(into.vertices.end(), part.vertices.begin(), part.vertices.end());
  for (std::uint32_t index : part.indices) into.indices.push_back(index + offset);
}

engine::MeshData Faceted(const engine::MeshData& mesh) {
  engine::MeshData faceted;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const engine::Vertex& a = mesh.vertices[mesh.indices[i]];
    const engine::Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const engine::Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::dot(cross, cross) < 1e-12f) continue;
    const glm::vec3 normal = glm::normalize(cross);
    for (const engine::Vertex* corner : {&a, &b, &c}) {
      faceted.indices.push_back(static_cast<std::uint32_t>(faceted.vertices.size()));
      faceted.vertices.push_back({corner->position, normal, corner->uv});
    }
  }
  return faceted;
}

namespace {

// Moves every distinct corner position by the same offset wherever it repeats, so faces stay joined.
template <class Offset>
void NudgeCorners(engine::MeshData& mesh, Offset offsetOf) {
  std::map<std::tuple<float, float, float>, glm::vec3> moved;
  for (engine::Vertex& vertex : mesh.vertices) {
    const auto key = std::make_tuple(vertex.position.x, vertex.position.y, vertex.position.z);
    auto found = moved.find(key);
    if (found == moved.end()) found = moved.emplace(key, offsetOf(vertex.position)).first;
    vertex.position += found->second;
  }
}

}  // namespace

engine::MeshData Rock(glm::vec3 size, std::uint32_t seed) {
  engine::RandomSource random(seed);
  engine::MeshData rock = engine::Meshes::Sphere(0.5f, 7, 5);
  NudgeCorners(rock, [&](glm::vec3 p) { return p * random.Range(-0.28f, 0.18f); });
  for (engine::Vertex& vertex : rock.vertices) vertex.position *= size;
  return Faceted(rock);
}

engine::MeshData RoughBox(glm::vec3 size, float roughness, std::uint32_t seed) {
  engine::RandomSource random(seed);
  engine::MeshData box = engine::Meshes::Box(size);
  NudgeCorners(box, [&](glm::vec3) { return random.InsideUnitSphere() * roughness; });
  return Faceted(box);
}

glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDegrees) {
  return glm::translate(glm::mat4(1), position) * glm::mat4_cast(engine::Euler(eulerDegrees));
}

}  // namespace content::shapes
