#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class ShaderProgram;
class Texture;

struct UnlitVertex {
  glm::vec3 position;
  glm::vec2 uv;
  Color color;
};

// Blended, unlit triangles built on the CPU each frame (lines, sprites, particles), in draw
// order, split into runs that share texture and blending. Keeps its capacity between frames.
class UnlitBatch {
 public:
  UnlitBatch();
  UnlitBatch(const UnlitBatch&) = delete;
  UnlitBatch& operator=(const UnlitBatch&) = delete;
  ~UnlitBatch();

  void Clear();
  // Following triangles use this texture (none: plain colour) and blending.
  void SetState(Texture* texture, BlendMode blend);
  void AddTriangle(const UnlitVertex& a, const UnlitVertex& b, const UnlitVertex& c);
  // Corners in order round the quad.
  void AddQuad(const UnlitVertex& a, const UnlitVertex& b, const UnlitVertex& c, const UnlitVertex& d);
  bool empty() const { return vertices_.empty(); }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int drawCallCount() const { return static_cast<int>(runs_.size()); }
  GpuUpload upload() const {
    return {static_cast<std::int64_t>(vertices_.size()),
            static_cast<std::int64_t>(vertices_.size() * sizeof(UnlitVertex))};
  }

  // Uploads and draws every run; depth is tested but not written.
  void Draw(ShaderProgram& program, Texture& white);

 private:
  struct Run {
    Texture* texture;
    BlendMode blend;
    int first;
    int count;
  };

  std::vector<UnlitVertex> vertices_;
  std::vector<Run> runs_;
  Texture* texture_ = nullptr;
  BlendMode blend_ = BlendMode::Transparent;
  std::uint32_t vao_ = 0;
  std::uint32_t buffer_ = 0;
  std::size_t bufferCapacity_ = 0;
};

}  // namespace engine
