#include "engine/render/mesh_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/engine/render/mesh_edges.h"

namespace engine {
namespace {

// One row of the table. The build function runs inside each test rather than when the table is
// made, and PrintTo makes googletest show the name instead of raw bytes.
struct Shape {
  std::string name;
  std::function<MeshData()> build;
  bool closed;
  glm::vec3 flatNormal;  // for open flat shapes: the side they face
  glm::vec3 size;
  friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }
};

class MeshBuilderTest : public ::testing::TestWithParam<Shape> {};

TEST_P(MeshBuilderTest, OneWindingAndNoHolesInClosedShapes) {
  const Shape& shape = GetParam();
  testing::ExpectOneWindingAndNoHoles(shape.build(), shape.closed);
}

// Every triangle winds so cross(b - a, c - a) points outwards, along its vertices' normals.
TEST_P(MeshBuilderTest, TrianglesFaceOutwardsAlongUnitNormals) {
  const Shape& shape = GetParam();
  const MeshData mesh = shape.build();
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  const glm::vec3 centre = mesh.CalculateBounds().center;
  for (const Vertex& v : mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(glm::length(face), 0.0f) << "triangle " << i / 3;
    // For a closed shape, outwards is the way from the centre of the bounds to the middle of the
    // triangle. That holds because the closed shapes in the table are convex; a concave one would
    // need another test.
    const glm::vec3 outwards = shape.closed ? (a.position + b.position + c.position) / 3.0f - centre : shape.flatNormal;
    EXPECT_GT(glm::dot(face, outwards), 0.0f) << shape.name << " triangle " << i / 3 << " faces inwards";
    for (const Vertex* v : {&a, &b, &c}) {
      // Only the same side is asked for, not equality, since smooth normals on curved shapes lean
      // away from the flat face.
      EXPECT_GT(glm::dot(glm::normalize(face), v->normal), 0.0f) << shape.name << " triangle " << i / 3;
    }
  }
}

TEST_P(MeshBuilderTest, BoundsAreCentredWithTheRequestedSize) {
  const Shape& shape = GetParam();
  const Bounds bounds = shape.build().CalculateBounds();
  EXPECT_NEAR(glm::length(bounds.center), 0.0f, 1e-4f);
  // Flat shapes have size 0 along the axis they face.
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(bounds.size()[axis], shape.size[axis], 1e-4f) << "axis " << axis;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshBuilderTest,
    ::testing::Values(
        Shape{"box",
              [] {
                return Meshes::Box({1, 2, 3});
              },
              true,
              {},
              {1, 2, 3}},
        Shape{"sphere", [] { return Meshes::Sphere(0.5f, 16, 8); }, true, {}, {1, 1, 1}},
        Shape{"cylinder", [] { return Meshes::Cylinder(0.5f, 2, 12); }, true, {}, {1, 2, 1}},
        Shape{"capsule", [] { return Meshes::Capsule(0.5f, 3, 12, 8); }, true, {}, {1, 3, 1}},
        Shape{"plane",
              [] {
                return Meshes::Plane({4, 6}, 3);
              },
              false,
              {0, 1, 0},
              {4, 0, 6}},
        Shape{"quad",
              [] {
                return Meshes::Quad({2, 1});
              },
              false,
              {0, 0, -1},
              {2, 1, 0}},
        Shape{"disc", [] { return Meshes::Disc(1.5f, 40); }, false, {0, 0, -1}, {3, 3, 0}},
        Shape{"hexagon", [] { return Meshes::RegularPolygon(1, 6); }, false, {0, 0, -1}, {2, 1.7320508f, 0}}),
    [](const ::testing::TestParamInfo<Shape>& info) { return info.param.name; });

TEST(MeshDataTest, RecalculatedNormalsOfACustomTetrahedronPointOutwards) {
  MeshData mesh;
  for (glm::vec3 p : {glm::vec3(1, 1, 1), glm::vec3(1, -1, -1), glm::vec3(-1, 1, -1), glm::vec3(-1, -1, 1)}) {
    mesh.vertices.push_back({p, {}, {}});
  }
  // Four faces share four vertices, so each normal blends three faces. By symmetry the blend
  // points from the centre, here the origin, through the vertex.
  mesh.indices = {0, 1, 2, 0, 3, 1, 0, 2, 3, 1, 3, 2};
  mesh.RecalculateNormals();
  for (const Vertex& v : mesh.vertices) EXPECT_NEAR(glm::dot(v.normal, glm::normalize(v.position)), 1.0f, 1e-4f);
}

TEST(MeshTest, SettingNewDataRefreshesTheBounds) {
  Mesh mesh(Meshes::Disc(1));
  EXPECT_NEAR(mesh.bounds().extents.x, 1, 1e-5f);
  mesh.SetData(Meshes::Disc(2.5f));
  EXPECT_NEAR(mesh.bounds().extents.x, 2.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
