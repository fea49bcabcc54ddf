#include "engine/render/mesh.h"

#include <array>
#include <cstddef>
#include <map>
#include <utility>

#include "engine/render/gl.h"
#include "engine/render/gl_context.h"

namespace engine {
namespace {

// The mesh's corners with each distinct position once, and its triangles over them.
void WeldPositions(const MeshData& data, std::vector<glm::vec3>& positions, std::vector<std::uint32_t>& indices) {
  std::map<std::array<float, 3>, std::uint32_t> seen;
  std::vector<std::uint32_t> remap(data.vertices.size());
  for (std::size_t i = 0; i < data.vertices.size(); ++i) {
    const glm::vec3 p = data.vertices[i].position;
    const auto [at, added] = seen.try_emplace({p.x, p.y, p.z}, static_cast<std::uint32_t>(positions.size()));
    if (added) positions.push_back(p);
    remap[i] = at->second;
  }
  indices.reserve(data.indices.size());
  for (const std::uint32_t index : data.indices) indices.push_back(remap[index]);
}

}  // namespace

Bounds MeshData::CalculateBounds() const {
  if (vertices.empty()) return {};
  glm::vec3 low = vertices.front().position;
  glm::vec3 high = low;
  for (const Vertex& v : vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  return Bounds::FromMinMax(low, high);
}

void MeshData::RecalculateNormals() {
  for (Vertex& v : vertices) v.normal = glm::vec3(0);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex& a = vertices[indices[i]];
    Vertex& b = vertices[indices[i + 1]];
    Vertex& c = vertices[indices[i + 2]];
    // Left unnormalised on purpose: its length is twice the triangle's area, which gives the
    // weighting. Legs of 1 and 1 add length 1, legs of 2 and 2 add length 4.
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    a.normal += face;
    b.normal += face;
    c.normal += face;
  }
  for (Vertex& v : vertices) {
    const float length = glm::length(v.normal);
    // A vertex used by no triangle, or whose faces cancel out, gets an upward normal instead of a
    // division by zero.
    v.normal = length > 0 ? v.normal / length : glm::vec3(0, 1, 0);
  }
}

Mesh::Mesh(MeshData data) : data_(std::move(data)), bounds_(data_.CalculateBounds()) {}

Mesh::~Mesh() { ReleaseGpu(); }

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  bounds_ = data_.CalculateBounds();
  gpuDirty_ = true;
  positionsDirty_ = true;
}

void Mesh::SetCoarser(std::shared_ptr<Mesh> coarser, float screenHeight) {
  coarser_ = std::move(coarser);
  coarserBelow_ = coarser_ ? screenHeight : 0;
}

void Mesh::ReleaseGpu() {
  if (!vao_ || !GlContextAlive()) return;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  vao_ = vertexBuffer_ = indexBuffer_ = 0;
  if (!positionsVao_) return;
  glDeleteVertexArrays(1, &positionsVao_);
  glDeleteBuffers(1, &positionBuffer_);
  glDeleteBuffers(1, &positionIndexBuffer_);
  positionsVao_ = positionBuffer_ = positionIndexBuffer_ = 0;
}

GpuUpload Mesh::Bind() {
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  }
  glBindVertexArray(vao_);
  if (!gpuDirty_) return {};
  const std::size_t vertexBytes = data_.vertices.size() * sizeof(Vertex);
  const std::size_t indexBytes = data_.indices.size() * sizeof(std::uint32_t);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), data_.vertices.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), data_.indices.data(), GL_STATIC_DRAW);
  gpuDirty_ = false;
  return {static_cast<std::int64_t>(data_.vertices.size()), static_cast<std::int64_t>(vertexBytes + indexBytes)};
}

GpuUpload Mesh::BindPositions() {
  if (!positionsVao_) {
    glGenVertexArrays(1, &positionsVao_);
    glGenBuffers(1, &positionBuffer_);
    glGenBuffers(1, &positionIndexBuffer_);
    glBindVertexArray(positionsVao_);
    glBindBuffer(GL_ARRAY_BUFFER, positionBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, positionIndexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
  }
  glBindVertexArray(positionsVao_);
  if (!positionsDirty_) return {};
  std::vector<glm::vec3> positions;
  std::vector<std::uint32_t> indices;
  WeldPositions(data_, positions, indices);
  const std::size_t positionBytes = positions.size() * sizeof(glm::vec3);
  const std::size_t indexBytes = indices.size() * sizeof(std::uint32_t);
  glBindBuffer(GL_ARRAY_BUFFER, positionBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positionBytes), positions.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indices.data(), GL_STATIC_DRAW);
  positionsDirty_ = false;
  return {static_cast<std::int64_t>(positions.size()), static_cast<std::int64_t>(positionBytes + indexBytes)};
}

}  // namespace engine
