#include "engine/render/mesh_simplifier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

namespace engine {
namespace {

// Corners closer than this are one corner (flat-shaded meshes repeat each corner per face).
constexpr float kWeldCell = 1e-4f;
// No join may turn a face further than this (its cosine).
constexpr float kMostTurn = 0.5f;
// Nor may the joins together change the enclosed volume by more than this share: a box keeps its
// corners instead of folding flat.
constexpr double kMostVolumeChange = 0.3;

// The squared distance to a set of planes as a symmetric 4x4 form over (x, y, z, 1).
struct Quadric {
  std::array<double, 10> q{};  // aa ab ac ad bb bc bd cc cd dd

  static Quadric OfPlane(glm::dvec3 n, double d, double weight) {
    Quadric k;
    k.q = {n.x * n.x, n.x * n.y, n.x * n.z, n.x * d, n.y * n.y, n.y * n.z, n.y * d, n.z * n.z, n.z * d, d * d};
    for (double& value : k.q) value *= weight;
    return k;
  }
  Quadric& operator+=(const Quadric& other) {
    for (std::size_t i = 0; i < q.size(); ++i) q[i] += other.q[i];
    return *this;
  }
  double At(glm::dvec3 p) const {
    return q[0] * p.x * p.x + 2 * q[1] * p.x * p.y + 2 * q[2] * p.x * p.z + 2 * q[3] * p.x + q[4] * p.y * p.y +
           2 * q[5] * p.y * p.z + 2 * q[6] * p.y + q[7] * p.z * p.z + 2 * q[8] * p.z + q[9];
  }
};

struct Corner {
  glm::vec3 position;
  glm::vec2 uv;
  Quadric quadric;
};
using Triangle = std::array<std::uint32_t, 3>;

struct Surface {
  std::vector<Corner> corners;
  std::vector<Triangle> triangles;
  double volume = 0;  // six times what the faces enclose
  double originalVolume = 0;
};

bool Degenerate(const Triangle& t) { return t[0] == t[1] || t[1] == t[2] || t[0] == t[2]; }

double VolumeUnder(glm::dvec3 a, glm::dvec3 b, glm::dvec3 c) { return glm::dot(a, glm::cross(b, c)); }

glm::vec3 Cross(const Surface& s, const Triangle& t) {
  const glm::vec3 a = s.corners[t[0]].position;
  return glm::cross(s.corners[t[1]].position - a, s.corners[t[2]].position - a);
}

Surface Weld(const MeshData& mesh) {
  Surface surface;
  std::map<std::tuple<long, long, long>, std::uint32_t> seen;
  std::vector<std::uint32_t> remap(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vertex& v = mesh.vertices[i];
    const glm::vec3 cell = v.position / kWeldCell;
    const auto key = std::make_tuple(std::lround(cell.x), std::lround(cell.y), std::lround(cell.z));
    const auto [at, added] = seen.try_emplace(key, static_cast<std::uint32_t>(surface.corners.size()));
    if (added) surface.corners.push_back({v.position, v.uv, {}});
    remap[i] = at->second;
  }
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Triangle t{remap[mesh.indices[i]], remap[mesh.indices[i + 1]], remap[mesh.indices[i + 2]]};
    if (!Degenerate(t)) surface.triangles.push_back(t);
  }
  for (const Triangle& t : surface.triangles) {
    const glm::dvec3 cross = Cross(surface, t);
    const double twiceArea = glm::length(cross);
    if (twiceArea <= 0) continue;
    const glm::dvec3 normal = cross / twiceArea;
    const Quadric plane =
        Quadric::OfPlane(normal, -glm::dot(normal, glm::dvec3(surface.corners[t[0]].position)), twiceArea * 0.5);
    for (const std::uint32_t corner : t) surface.corners[corner].quadric += plane;
    surface.volume +=
        VolumeUnder(surface.corners[t[0]].position, surface.corners[t[1]].position, surface.corners[t[2]].position);
  }
  surface.originalVolume = surface.volume;
  return surface;
}

bool Has(const Triangle& t, std::uint32_t corner) { return std::find(t.begin(), t.end(), corner) != t.end(); }

// Joining a and b is only safe where they share exactly the corners of the faces on their edge;
// any other common neighbour would leave two faces back to back.
bool Pinches(const Surface& s, std::uint32_t a, std::uint32_t b) {
  std::vector<std::uint32_t> aroundA;
  std::vector<std::uint32_t> aroundB;
  int edgeFaces = 0;
  for (const Triangle& t : s.triangles) {
    const bool hasA = Has(t, a);
    const bool hasB = Has(t, b);
    if (hasA && hasB) ++edgeFaces;
    for (const std::uint32_t corner : t) {
      if (hasA && corner != a) aroundA.push_back(corner);
      if (hasB && corner != b) aroundB.push_back(corner);
    }
  }
  std::sort(aroundA.begin(), aroundA.end());
  std::sort(aroundB.begin(), aroundB.end());
  aroundA.erase(std::unique(aroundA.begin(), aroundA.end()), aroundA.end());
  aroundB.erase(std::unique(aroundB.begin(), aroundB.end()), aroundB.end());
  std::vector<std::uint32_t> common;
  std::set_intersection(aroundA.begin(), aroundA.end(), aroundB.begin(), aroundB.end(), std::back_inserter(common));
  // The edge's own corners a and b appear in each other's lists; the rest are the faces' third corners.
  return static_cast<int>(common.size()) > edgeFaces;
}

// Whether moving a and b to `to` turns a face that keeps three corners too far (or flattens it),
// or takes the enclosed volume too far from the original's; else the volume's change.
bool Bends(const Surface& s, std::uint32_t a, std::uint32_t b, glm::vec3 to, double& volumeChange) {
  volumeChange = 0;
  for (const Triangle& t : s.triangles) {
    const bool hasA = Has(t, a);
    const bool hasB = Has(t, b);
    if (!hasA && !hasB) continue;
    std::array<glm::vec3, 3> p;
    for (int i = 0; i < 3; ++i) p[i] = (t[i] == a || t[i] == b) ? to : s.corners[t[i]].position;
    volumeChange += VolumeUnder(p[0], p[1], p[2]) -
                    VolumeUnder(s.corners[t[0]].position, s.corners[t[1]].position, s.corners[t[2]].position);
    if (hasA && hasB) continue;  // gone with the edge
    const glm::vec3 before = Cross(s, t);
    const glm::vec3 after = glm::cross(p[1] - p[0], p[2] - p[0]);
    const float lengths = glm::length(before) * glm::length(after);
    if (lengths <= 1e-6f * glm::dot(before, before) || glm::dot(before, after) < kMostTurn * lengths) return true;
  }
  return std::abs(s.volume + volumeChange - s.originalVolume) > kMostVolumeChange * std::abs(s.originalVolume);
}

struct Join {
  std::uint32_t keep;
  std::uint32_t drop;
  glm::vec3 to;
  double volumeChange;
};

// The cheapest safe join of two corners on an edge, if any.
bool CheapestJoin(const Surface& s, Join& best) {
  double bestCost = std::numeric_limits<double>::max();
  for (const Triangle& t : s.triangles) {
    for (int e = 0; e < 3; ++e) {
      const std::uint32_t a = t[e];
      const std::uint32_t b = t[(e + 1) % 3];
      if (a > b) continue;  // each edge once from the face that walks it upwards
      Quadric both = s.corners[a].quadric;
      both += s.corners[b].quadric;
      const glm::vec3 pa = s.corners[a].position;
      const glm::vec3 pb = s.corners[b].position;
      for (const glm::vec3 to : {pa, pb, (pa + pb) * 0.5f}) {
        const double cost = both.At(to);
        double volumeChange = 0;
        if (cost >= bestCost || Pinches(s, a, b) || Bends(s, a, b, to, volumeChange)) continue;
        bestCost = cost;
        best = {a, b, to, volumeChange};
      }
    }
  }
  return bestCost < std::numeric_limits<double>::max();
}

void Apply(Surface& s, const Join& join) {
  Corner& kept = s.corners[join.keep];
  kept.position = join.to;
  kept.quadric += s.corners[join.drop].quadric;
  s.volume += join.volumeChange;
  for (Triangle& t : s.triangles) {
    for (std::uint32_t& corner : t) {
      if (corner == join.drop) corner = join.keep;
    }
  }
  s.triangles.erase(std::remove_if(s.triangles.begin(), s.triangles.end(), Degenerate), s.triangles.end());
}

}  // namespace

MeshData CoarserMesh(const MeshData& mesh, int maxTriangles) {
  Surface surface = Weld(mesh);
  const auto limit = static_cast<std::size_t>(std::max(maxTriangles, 1));
  Join join{};
  while (surface.triangles.size() > limit && CheapestJoin(surface, join)) Apply(surface, join);

  MeshData coarse;
  coarse.vertices.reserve(surface.triangles.size() * 3);
  coarse.indices.reserve(surface.triangles.size() * 3);
  for (const Triangle& t : surface.triangles) {
    const glm::vec3 normal = glm::normalize(Cross(surface, t));
    for (const std::uint32_t corner : t) {
      coarse.indices.push_back(static_cast<std::uint32_t>(coarse.vertices.size()));
      coarse.vertices.push_back({surface.corners[corner].position, normal, surface.corners[corner].uv});
    }
  }
  return coarse;
}

}  // namespace engine
