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

// A square facing the camera, drawn as one instance of a four-corner strip: 32 bytes a particle
// instead of six corners of 36.
struct UnlitSquare {
  glm::vec3 centre;
  float halfSize;
  Color color;
};

// Blended, unlit geometry built on the CPU each frame (triangles of lines and sprites, squares of
// particles), in draw order, split into runs that share texture, blending and kind. Keeps its
// capacity between frames.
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
  void AddSquare(const UnlitSquare& square);
  bool empty() const { return vertices_.empty() && squares_.empty(); }
  std::int64_t triangleCount() const { return static_cast<std::int64_t>(vertices_.size() / 3 + squares_.size() * 2); }
  int drawCallCount() const { return static_cast<int>(runs_.size()); }
  // Squares are instance data, not vertices.
  GpuUpload upload() const {
    return {static_cast<std::int64_t>(vertices_.size()),
            static_cast<std::int64_t>(vertices_.size() * sizeof(UnlitVertex) + squares_.size() * sizeof(UnlitSquare))};
  }

  // Uploads and draws every run, triangles with one program and squares with the other (its
  // uRight and uUp set by the caller); depth is tested but not written.
  void Draw(ShaderProgram& triangles, ShaderProgram& squares, Texture& white);

 private:
  struct Run {
    Texture* texture;
    BlendMode blend;
    bool squares;
    int first;  // vertex or square
    int count;
  };
  struct Stream {
    std::uint32_t vao = 0;
    std::uint32_t buffer = 0;
    std::size_t capacity = 0;
  };

  // Opens a new run when the state or the kind changed; returns the run to extend.
  Run& RunFor(bool squares, int first);

  std::vector<UnlitVertex> vertices_;
  std::vector<UnlitSquare> squares_;
  std::vector<Run> runs_;
  Texture* texture_ = nullptr;
  BlendMode blend_ = BlendMode::Transparent;
  Stream triangleStream_;
  Stream squareStream_;
  std::uint32_t cornerBuffer_ = 0;
};

}  // namespace engine
