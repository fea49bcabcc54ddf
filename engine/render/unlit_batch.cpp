#include "engine/render/unlit_batch.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/gl.h"
#include "engine/render/gl_context.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

template <class T>
void Upload(std::uint32_t buffer, std::size_t& capacity, const std::vector<T>& items) {
  if (items.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const std::size_t bytes = items.size() * sizeof(T);
  if (bytes > capacity) {
    capacity = std::max(bytes, capacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), items.data());
}

// The square's attributes start at its first square: OpenGL ES 3.0 has no base instance.
void PointSquareAttributes(int first) {
  const std::size_t start = static_cast<std::size_t>(first) * sizeof(UnlitSquare);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(UnlitSquare), Offset(start + offsetof(UnlitSquare, centre)));
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(UnlitSquare), Offset(start + offsetof(UnlitSquare, color)));
}

}  // namespace

UnlitBatch::UnlitBatch() {
  glGenVertexArrays(1, &triangleStream_.vao);
  glGenBuffers(1, &triangleStream_.buffer);
  glBindVertexArray(triangleStream_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, triangleStream_.buffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex), Offset(offsetof(UnlitVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex), Offset(offsetof(UnlitVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex), Offset(offsetof(UnlitVertex, color)));

  glGenVertexArrays(1, &squareStream_.vao);
  glBindVertexArray(squareStream_.vao);
  // The strip's corners, the same for every square. WebGL 2 refuses an instanced draw in which
  // no attribute advances per vertex, so they come from a buffer and not from the vertex index.
  constexpr float kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
  glGenBuffers(1, &cornerBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), Offset(0));
  glGenBuffers(1, &squareStream_.buffer);
  glBindBuffer(GL_ARRAY_BUFFER, squareStream_.buffer);
  glEnableVertexAttribArray(0);
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribDivisor(1, 1);
  PointSquareAttributes(0);
  glBindVertexArray(0);
}

UnlitBatch::~UnlitBatch() {
  if (!GlContextAlive()) return;
  for (const Stream& stream : {triangleStream_, squareStream_}) {
    glDeleteVertexArrays(1, &stream.vao);
    glDeleteBuffers(1, &stream.buffer);
  }
  glDeleteBuffers(1, &cornerBuffer_);
}

void UnlitBatch::Clear() {
  vertices_.clear();
  squares_.clear();
  runs_.clear();
}

void UnlitBatch::SetState(Texture* texture, BlendMode blend) {
  texture_ = texture;
  // Blending is on for every run, so an Opaque state would draw exactly like Transparent yet still
  // split the runs.
  blend_ = blend == BlendMode::Opaque ? BlendMode::Transparent : blend;
}

UnlitBatch::Run& UnlitBatch::RunFor(bool squares, int first) {
  if (runs_.empty() || runs_.back().texture != texture_ || runs_.back().blend != blend_ ||
      runs_.back().squares != squares) {
    runs_.push_back({texture_, blend_, squares, first, 0});
  }
  return runs_.back();
}

void UnlitBatch::AddTriangle(const UnlitVertex& a, const UnlitVertex& b, const UnlitVertex& c) {
  RunFor(false, static_cast<int>(vertices_.size())).count += 3;
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
}

void UnlitBatch::AddQuad(const UnlitVertex& a, const UnlitVertex& b, const UnlitVertex& c, const UnlitVertex& d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void UnlitBatch::AddSquare(const UnlitSquare& square) {
  RunFor(true, static_cast<int>(squares_.size())).count += 1;
  squares_.push_back(square);
}

void UnlitBatch::Draw(ShaderProgram& triangles, ShaderProgram& squares, Texture& white) {
  if (empty()) return;
  Upload(triangleStream_.buffer, triangleStream_.capacity, vertices_);
  Upload(squareStream_.buffer, squareStream_.capacity, squares_);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  const Run* previous = nullptr;
  for (const Run& run : runs_) {
    if (!previous || previous->squares != run.squares) {
      ShaderProgram& program = run.squares ? squares : triangles;
      program.Use();
      program.Set("uMainTexture", 0);
      glBindVertexArray(run.squares ? squareStream_.vao : triangleStream_.vao);
      glBindBuffer(GL_ARRAY_BUFFER, run.squares ? squareStream_.buffer : triangleStream_.buffer);
    }
    previous = &run;
    if (run.blend == BlendMode::Additive) {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    (run.texture ? *run.texture : white).Bind(0);
    if (run.squares) {
      PointSquareAttributes(run.first);
      glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, run.count);
    } else {
      glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace engine
