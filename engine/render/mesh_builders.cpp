#include "engine/render/mesh_builders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

namespace engine::Meshes {
namespace {

std::uint32_t Index(std::size_t i) { return static_cast<std::uint32_t>(i); }

// A grid of rows x columns vertices already in the mesh, starting at first; each cell becomes two
// triangles facing the way the rows run down and the columns run round (see the sphere).
void StitchRows(MeshData& mesh, std::size_t first, int rows, int columns, bool skipFirstRowCap, bool skipLastRowCap) {
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      // With first 0 and 5 columns, row 1 and column 2 give a = 7, c = 8, and below them b = 12, d
      // = 13.
      const std::uint32_t a = Index(first + row * columns + column);
      const std::uint32_t c = a + 1;
      const std::uint32_t b = a + columns;
      const std::uint32_t d = b + 1;
      // When the first row is a pole, a and c coincide and this triangle has no area; at a
      // last-row pole the same holds for b and d in the next one.
      if (!(skipFirstRowCap && row == 0)) mesh.indices.insert(mesh.indices.end(), {a, c, d});
      if (!(skipLastRowCap && row + 2 == rows)) mesh.indices.insert(mesh.indices.end(), {a, d, b});
    }
  }
}

// One ring of a surface of revolution about y, from angle 0 to a full turn (seam duplicated).
void AddRing(MeshData& mesh, int segments, float radius, float y, glm::vec3 normalScale, float normalY, float v) {
  for (int j = 0; j <= segments; ++j) {
    const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
    const glm::vec3 around(std::cos(phi), 0, std::sin(phi));
    const glm::vec3 normal = glm::normalize(around * normalScale + glm::vec3(0, normalY, 0));
    mesh.vertices.push_back(
        {around * radius + glm::vec3(0, y, 0), normal, {static_cast<float>(j) / static_cast<float>(segments), v}});
  }
}

// Adds a disc as a fan around its own centre vertex. It does not reuse the side's ring, because
// the cap's normals point along y and the edge should stay hard.
void AddCap(MeshData& mesh, int segments, float radius, float y, bool facingUp) {
  const std::size_t centre = mesh.vertices.size();
  const glm::vec3 normal(0, facingUp ? 1 : -1, 0);
  mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
  for (int j = 0; j <= segments; ++j) {
    const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
    const glm::vec2 around(std::cos(phi), std::sin(phi));
    mesh.vertices.push_back({{around.x * radius, y, around.y * radius}, normal, around * 0.5f + 0.5f});
  }
  for (int j = 0; j < segments; ++j) {
    const std::uint32_t c = Index(centre);
    const std::uint32_t p = Index(centre + 1 + j);
    if (facingUp) {
      // The order flips with the facing to keep the front outward. With 3 segments and the centre
      // at index 0, an upward cap gets 0 2 1, 0 3 2 and 0 4 3.
      mesh.indices.insert(mesh.indices.end(), {c, p + 1, p});
    } else {
      mesh.indices.insert(mesh.indices.end(), {c, p, p + 1});
    }
  }
}

}  // namespace

// Each face has its own four vertices, 24 in all, because the normals differ at shared corners.
MeshData Box(glm::vec3 size) {
  MeshData mesh;
  const glm::vec3 half = size * 0.5f;
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // u runs across the face, v = cross(n, u), so cross(u, v) = n.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(n, u);
    const std::size_t first = mesh.vertices.size();
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& corner : corners) {
      // For size (2, 4, 6) and n = +x, u is +y and v is +z, so corner (1, -1) lands at (1, 2, -3).
      mesh.vertices.push_back({(n + u * corner.x + v * corner.y) * half, n, corner * 0.5f + 0.5f});
    }
    const std::uint32_t f = Index(first);
    mesh.indices.insert(mesh.indices.end(), {f, f + 1, f + 2, f, f + 2, f + 3});
  }
  return mesh;
}

MeshData Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  MeshData mesh;
  for (int i = 0; i <= rings; ++i) {
    // Runs from 0 at the top pole to pi at the bottom. With 2 rings the rows have y 1, 0, -1 and
    // radii 0, 1, 0 before scaling.
    const float theta = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
    const float ringRadius = std::sin(theta);
    const float y = std::cos(theta);
    AddRing(mesh, segments, ringRadius * radius, y * radius, glm::vec3(ringRadius), y,
            1.0f - static_cast<float>(i) / static_cast<float>(rings));
  }
  // One more row than rings and one more column than segments, as both loops include their end.
  StitchRows(mesh, 0, rings + 1, segments + 1, true, true);
  return mesh;
}

MeshData Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  MeshData mesh;
  const float half = height * 0.5f;
  // The upper ring comes first, or the side would face inwards.
  AddRing(mesh, segments, radius, half, glm::vec3(1), 0, 1);
  AddRing(mesh, segments, radius, -half, glm::vec3(1), 0, 0);
  StitchRows(mesh, 0, 2, segments + 1, false, false);
  AddCap(mesh, segments, radius, half, true);
  AddCap(mesh, segments, radius, -half, false);
  return mesh;
}

MeshData Capsule(float radius, float height, int segments, int rings) {
  segments = std::max(segments, 3);
  const int halfRings = std::max(rings / 2, 1);
  // Height includes both round ends, and this is half of what lies between them: height 2 and
  // radius 0.5 give 0.5. A height below the diameter gives 0, which leaves a sphere.
  const float straight = std::max(height - 2 * radius, 0.0f) * 0.5f;
  MeshData mesh;
  // Top hemisphere down to its equator, then the bottom one from its equator: the band between
  // the two equators is the straight part.
  for (int i = 0; i <= 2 * halfRings + 1; ++i) {
    // Repeats the equator row so it can sit at both ends of the straight part. With halfRings 2, i
    // from 0 to 5 gives rows 0, 1, 2, 2, 3, 4, the first three shifted up and the rest down.
    const int sphereRow = i <= halfRings ? i : i - 1;
    const float theta = glm::pi<float>() * static_cast<float>(sphereRow) / static_cast<float>(2 * halfRings);
    const float ringRadius = std::sin(theta);
    const float y = std::cos(theta);
    const float offset = i <= halfRings ? straight : -straight;
    AddRing(mesh, segments, ringRadius * radius, y * radius + offset, glm::vec3(ringRadius), y,
            1.0f - static_cast<float>(i) / static_cast<float>(2 * halfRings + 1));
  }
  StitchRows(mesh, 0, 2 * halfRings + 2, segments + 1, true, true);
  return mesh;
}

// Lies flat facing +y. The grid has one more vertex per side than cells: 2 subdivisions make 9
// vertices and 8 triangles.
MeshData Plane(glm::vec2 size, int subdivisions) {
  subdivisions = std::max(subdivisions, 1);
  MeshData mesh;
  const int n = subdivisions + 1;
  for (int k = 0; k < n; ++k) {
    for (int i = 0; i < n; ++i) {
      const glm::vec2 t(static_cast<float>(i) / subdivisions, static_cast<float>(k) / subdivisions);
      mesh.vertices.push_back({{(t.x - 0.5f) * size.x, 0, (t.y - 0.5f) * size.y}, {0, 1, 0}, t});
    }
  }
  for (int k = 0; k < subdivisions; ++k) {
    for (int i = 0; i < subdivisions; ++i) {
      const std::uint32_t a = Index(k * n + i);
      const std::uint32_t b = a + 1;
      const std::uint32_t c = a + n;
      const std::uint32_t d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, c, b, c, d, b});
    }
  }
  return mesh;
}

MeshData Quad(glm::vec2 size) {
  MeshData mesh;
  const glm::vec2 half = size * 0.5f;
  const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const glm::vec2& corner : corners) {
    mesh.vertices.push_back({{(corner.x * 2 - 1) * half.x, (corner.y * 2 - 1) * half.y, 0}, {0, 0, -1}, corner});
  }
  // Seen along +z with y up the corners run counterclockwise in the array's x and y, so each
  // triangle is listed in reverse to face -z like the normals.
  mesh.indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

MeshData RegularPolygon(float radius, int sides) {
  sides = std::max(sides, 3);
  MeshData mesh;
  mesh.vertices.push_back({{0, 0, 0}, {0, 0, -1}, {0.5f, 0.5f}});
  for (int j = 0; j < sides; ++j) {
    const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(sides);
    const glm::vec2 around(std::cos(phi), std::sin(phi));
    mesh.vertices.push_back({{around.x * radius, around.y * radius, 0}, {0, 0, -1}, around * 0.5f + 0.5f});
  }
  for (int j = 0; j < sides; ++j) {
    const std::uint32_t current = Index(1 + j);
    // Wraps the last side to the first rim vertex: with 5 sides, j = 4 joins vertex 5 to vertex 1.
    // No seam copy is needed because the texture coordinates follow the position.
    const std::uint32_t next = Index(1 + (j + 1) % sides);
    mesh.indices.insert(mesh.indices.end(), {0, next, current});
  }
  return mesh;
}

}  // namespace engine::Meshes
