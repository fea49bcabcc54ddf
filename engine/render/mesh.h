#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"

namespace engine {

struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec2 uv{0};
};

// Data handed to the graphics driver: vertices and bytes (indices and instance data included).
struct GpuUpload {
  std::int64_t vertices = 0;
  std::int64_t bytes = 0;
  GpuUpload& operator+=(const GpuUpload& other) {
    vertices += other.vertices;
    bytes += other.bytes;
    return *this;
  }
};

// Triangles as index triples. Front faces wind so that cross(b - a, c - a) points out of the
// surface (clockwise as seen from outside on screen).
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  Bounds CalculateBounds() const;
  // Smooth normals: the area-weighted face normals around each vertex.
  void RecalculateNormals();
};

// A mesh shared by renderers. Its GPU buffers are made or refreshed when it is next drawn.
class Mesh {
 public:
  explicit Mesh(MeshData data = {});
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  const MeshData& data() const { return data_; }
  const Bounds& bounds() const { return bounds_; }
  int indexCount() const { return static_cast<int>(data_.indices.size()); }
  void SetData(MeshData data);

  // A stand-in with fewer triangles, drawn where this mesh covers less than `screenHeight` of
  // the view's height (its bounds' radius against the view's height at its depth).
  void SetCoarser(std::shared_ptr<Mesh> coarser, float screenHeight);
  Mesh* coarser() const { return coarser_.get(); }
  float coarserBelow() const { return coarserBelow_; }

  // Binds the vertex array, uploading first when the data changed (what it uploaded). Needs a GL
  // context.
  GpuUpload Bind();
  // Binds a vertex array of positions alone (attribute 0) drawing the same triangles, each
  // position stored once: a pass that writes depth only shades a flat-shaded mesh's shared
  // corners once instead of once per face. Same index count as Bind's.
  GpuUpload BindPositions();

 private:
  void ReleaseGpu();

  MeshData data_;
  Bounds bounds_;
  std::shared_ptr<Mesh> coarser_;
  float coarserBelow_ = 0;
  bool gpuDirty_ = true;
  std::uint32_t vao_ = 0;
  std::uint32_t vertexBuffer_ = 0;
  std::uint32_t indexBuffer_ = 0;
  bool positionsDirty_ = true;
  std::uint32_t positionsVao_ = 0;
  std::uint32_t positionBuffer_ = 0;
  std::uint32_t positionIndexBuffer_ = 0;
};

}  // namespace engine
