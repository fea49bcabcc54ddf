#include "engine/render/unlit_batch.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/gl.h"
#include "engine/render/gl_context.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture.h"

namespace engine {

UnlitBatch::UnlitBatch() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                        reinterpret_cast<void*>(offsetof(UnlitVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                        reinterpret_cast<void*>(offsetof(UnlitVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                        reinterpret_cast<void*>(offsetof(UnlitVertex, color)));
  glBindVertexArray(0);
}

UnlitBatch::~UnlitBatch() {
  if (!GlContextAlive()) return;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &buffer_);
}

void UnlitBatch::Clear() {
  vertices_.clear();
  runs_.clear();
}

void UnlitBatch::SetState(Texture* texture, BlendMode blend) {
  texture_ = texture;
  blend_ = blend == BlendMode::Opaque ? BlendMode::Transparent : blend;
}

void UnlitBatch::AddTriangle(const UnlitVertex& a, const UnlitVertex& b, const UnlitVertex& c) {
  if (runs_.empty() || runs_.back().texture != texture_ || runs_.back().blend != blend_) {
    runs_.push_back({texture_, blend_, static_cast<int>(vertices_.size()), 0});
  }
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  runs_.back().count += 3;
}

void UnlitBatch::AddQuad(const UnlitVertex& a, const UnlitVertex& b, const UnlitVertex& c, const UnlitVertex& d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void UnlitBatch::Draw(ShaderProgram& program, Texture& white) {
  if (vertices_.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const std::size_t bytes = vertices_.size() * sizeof(UnlitVertex);
  if (bytes > bufferCapacity_) {
    bufferCapacity_ = std::max(bytes, bufferCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  program.Use();
  program.Set("uMainTexture", 0);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  for (const Run& run : runs_) {
    if (run.blend == BlendMode::Additive) {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    (run.texture ? *run.texture : white).Bind(0);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace engine
