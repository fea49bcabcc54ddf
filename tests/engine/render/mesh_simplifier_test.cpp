#include "engine/render/mesh_simplifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/mesh_builders.h"
#include "tests/engine/render/mesh_edges.h"

namespace engine {
namespace {

using testing::Weld;
using Key = testing::WeldKey;

// Six times the enclosed volume: positive when the faces wind outwards.
double SignedVolume(const MeshData& mesh) {
  double volume = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::dvec3 a = mesh.vertices[mesh.indices[i]].position;
    const glm::dvec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const glm::dvec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    volume += glm::dot(a, glm::cross(b, c));
  }
  return volume;
}

MeshData Faceted(const MeshData& smooth) {
  MeshData faceted;
  for (const std::uint32_t index : smooth.indices) {
    faceted.indices.push_back(static_cast<std::uint32_t>(faceted.vertices.size()));
    faceted.vertices.push_back(smooth.vertices[index]);
  }
  return faceted;
}

// A lumpy ball like the game's rocks: each distinct corner pushed in or out by its own amount.
MeshData Lumpy() {
  MeshData ball = Meshes::Sphere(0.5f, 7, 5);
  std::map<Key, float> scale;
  int n = 0;
  for (Vertex& v : ball.vertices) {
    const auto [at, added] = scale.try_emplace(Weld(v.position), 0.75f + 0.08f * static_cast<float>(n % 5));
    if (added) ++n;
    v.position *= at->second;
  }
  return Faceted(ball);
}

MeshData TwoBalls() {
  MeshData both = Meshes::Sphere(0.5f, 12, 8);
  MeshData other = Meshes::Sphere(0.3f, 12, 8);
  const auto offset = static_cast<std::uint32_t>(both.vertices.size());
  for (Vertex v : other.vertices) {
    v.position += glm::vec3(1, 0, 0);
    both.vertices.push_back(v);
  }
  for (const std::uint32_t index : other.indices) both.indices.push_back(index + offset);
  return both;
}

struct Shape {
  std::string name;
  std::function<MeshData()> build;
  int maxTriangles;
  int expectedAtMost;  // a box cannot lose a face without pinching or turning one over
  friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }
};

class CoarserMeshTest : public ::testing::TestWithParam<Shape> {};

// Fewer triangles, still a closed surface wound one way with its outside out, inside the
// original's box, flat-shaded, and about as large.
TEST_P(CoarserMeshTest, StaysAClosedSurfaceOfAboutTheSameShape) {
  const Shape& shape = GetParam();
  const MeshData fine = shape.build();
  const MeshData coarse = CoarserMesh(fine, shape.maxTriangles);
  const int triangles = static_cast<int>(coarse.indices.size() / 3);
  EXPECT_LE(triangles, shape.expectedAtMost);
  ASSERT_GE(triangles, 4);

  testing::ExpectOneWindingAndNoHoles(coarse, true);
  for (std::size_t i = 0; i < coarse.indices.size(); i += 3) {
    const glm::vec3 a = coarse.vertices[coarse.indices[i]].position;
    const glm::vec3 b = coarse.vertices[coarse.indices[i + 1]].position;
    const glm::vec3 c = coarse.vertices[coarse.indices[i + 2]].position;
    const glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
    for (int corner = 0; corner < 3; ++corner) {
      EXPECT_NEAR(glm::dot(coarse.vertices[coarse.indices[i + corner]].normal, face), 1.0f, 1e-4f) << "flat";
    }
  }

  const Bounds outer = fine.CalculateBounds();
  const Bounds inner = coarse.CalculateBounds();
  EXPECT_TRUE(glm::all(glm::greaterThanEqual(inner.min(), outer.min() - 1e-5f)));
  EXPECT_TRUE(glm::all(glm::lessThanEqual(inner.max(), outer.max() + 1e-5f)));
  const double before = SignedVolume(fine);
  const double after = SignedVolume(coarse);
  EXPECT_GT(after, 0.6 * before);
  EXPECT_LT(after, 1.05 * before);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CoarserMeshTest,
                         ::testing::Values(Shape{"ball", [] { return Meshes::Sphere(0.5f, 16, 10); }, 60, 60},
                                           Shape{"lumpy rock", Lumpy, 18, 18}, Shape{"two balls", TwoBalls, 100, 100},
                                           Shape{"box", [] { return Meshes::Box(); }, 4, 12}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(CoarserMesh, LeavesAMeshAlreadyWithinTheLimitAsItIs) {
  const MeshData box = Meshes::Box();
  const MeshData same = CoarserMesh(box, 12);
  ASSERT_EQ(same.indices.size(), box.indices.size());
  EXPECT_DOUBLE_EQ(SignedVolume(same), SignedVolume(box));
}

}  // namespace
}  // namespace engine
