#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "engine/render/mesh.h"

namespace engine::testing {

using WeldKey = std::tuple<long, long, long>;

inline WeldKey Weld(glm::vec3 p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

// After welding equal positions, no directed edge appears twice (one winding throughout), no
// triangle is degenerate, and on closed shapes every edge is met once in the opposite direction
// (no holes).
inline void ExpectOneWindingAndNoHoles(const MeshData& mesh, bool closed) {
  std::map<std::pair<WeldKey, WeldKey>, int> edges;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    for (int e = 0; e < 3; ++e) {
      const WeldKey a = Weld(mesh.vertices[mesh.indices[i + e]].position);
      const WeldKey b = Weld(mesh.vertices[mesh.indices[i + (e + 1) % 3]].position);
      ASSERT_NE(a, b) << "degenerate triangle " << i / 3;
      edges[{a, b}] += 1;
    }
  }
  for (const auto& [edge, count] : edges) {
    EXPECT_EQ(count, 1) << "edge used twice in one direction";
    if (closed) {
      EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "open edge";
    }
  }
}

}  // namespace engine::testing
