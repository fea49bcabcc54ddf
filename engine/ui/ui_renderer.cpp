#include "engine/ui/ui_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_order.h"
#include "engine/ui/rect_utility.h"

namespace engine {

namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uMatrix * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// Font atlases hold coverage only: they tint white.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  if (uAlphaOnly == 1) texel = vec4(1.0, 1.0, 1.0, texel.r);
  fragColor = texel * vColor;
}
)";

// Depths of the canvas's pixels: the scene's range for world canvases; for screen canvases all
// the nearest depth, so that they pass the depth test everywhere and both kinds draw in one
// pipeline state (a software driver compiles the program once for each state).
void SetDepthRange(float nearest, float farthest) {
#ifdef __EMSCRIPTEN__
  glDepthRangef(nearest, farthest);
#else
  glDepthRange(nearest, farthest);
#endif
}

// The GL switches the UI changes, put back as they were after drawing.
struct SavedState {
  GLboolean depthTest, blend, cull, scissor, depthMask;
  GLint depthFunc;
  GLfloat depthRange[2];
  SavedState() {
    depthTest = glIsEnabled(GL_DEPTH_TEST);
    blend = glIsEnabled(GL_BLEND);
    cull = glIsEnabled(GL_CULL_FACE);
    scissor = glIsEnabled(GL_SCISSOR_TEST);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    glGetFloatv(GL_DEPTH_RANGE, depthRange);
  }
  ~SavedState() {
    auto set = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
    set(GL_DEPTH_TEST, depthTest);
    set(GL_BLEND, blend);
    set(GL_CULL_FACE, cull);
    set(GL_SCISSOR_TEST, scissor);
    glDepthMask(depthMask);
    glDepthFunc(static_cast<GLenum>(depthFunc));
    SetDepthRange(depthRange[0], depthRange[1]);
    glBindVertexArray(0);
    glUseProgram(0);
  }
};

}  // namespace

UiRenderer::UiRenderer() = default;

// Needs the GL context that created these objects to be current. The program is 0 when Render
// never ran.
UiRenderer::~UiRenderer() {
  for (CanvasBuffer& buffer : buffers_) {
    glDeleteBuffers(1, &buffer.vertexBuffer);
    glDeleteVertexArrays(1, &buffer.vertexArray);
  }
  if (program_ != 0) glDeleteProgram(program_);
}

void UiRenderer::SetCamera(const glm::mat4& viewProjection, glm::vec3 forward, glm::vec2 viewportSize) {
  camera_.viewProjection = viewProjection;
  camera_.forward = forward;
  camera_.viewportSize = viewportSize;
}

void UiRenderer::CreateGlObjects() {
  const GLuint vertex = CompileShaderStage("ui", GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = CompileShaderStage("ui", GL_FRAGMENT_SHADER, kFragmentShader);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  matrixLocation_ = glGetUniformLocation(program_, "uMatrix");
  alphaOnlyLocation_ = glGetUniformLocation(program_, "uAlphaOnly");
  white_ = Texture::White();
}

UiRenderer::CanvasBuffer& UiRenderer::BufferFor(Canvas& canvas) {
  for (CanvasBuffer& buffer : buffers_) {
    if (buffer.canvas == &canvas) return buffer;
  }
  CanvasBuffer& buffer = buffers_.emplace_back();
  buffer.canvas = &canvas;
  glGenVertexArrays(1, &buffer.vertexArray);
  glGenBuffers(1, &buffer.vertexBuffer);
  glBindVertexArray(buffer.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffer.vertexBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, color)));
  return buffer;
}

// An entry whose canvas reference has become empty loses its GL objects first and is then removed.
// Erasing it alone would lose the names needed to delete them.
void UiRenderer::ReleaseBuffersOfGoneCanvases() {
  std::erase_if(buffers_, [](CanvasBuffer& buffer) {
    if (buffer.canvas) return false;
    glDeleteBuffers(1, &buffer.vertexBuffer);
    glDeleteVertexArrays(1, &buffer.vertexArray);
    return true;
  });
}

void UiRenderer::Render() {
  stats_ = {};
  if (program_ == 0) CreateGlObjects();
  ReleaseBuffersOfGoneCanvases();
  canvases_.clear();
  if (Engine* engine = engine_ ? engine_ : Engine::CurrentOrNull()) LayOutRootCanvases(*engine, camera_, canvases_);
  if (canvases_.empty()) return;

  const SavedState saved;
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);

  const glm::vec2 viewport = camera_.viewportSize;
  const glm::mat4 pixels = glm::ortho(0.0f, viewport.x, 0.0f, viewport.y, -100000.0f, 100000.0f);
  for (Canvas* canvas : canvases_) {
    const UiCamera* canvasCamera = CanvasCamera(canvas, camera_);
    CanvasContent& content = contents_.For(*canvas);
    content.Collect(*canvas, canvasCamera);
    CanvasBuffer& buffer = BufferFor(*canvas);
    if (buffer.mesh.Update(content, scratch_)) {
      canvas->CountMeshBuild();
      ++stats_.meshBuilds;
      stats_.builtElements += buffer.mesh.builtElements();
      Upload(buffer);
    }
    if (buffer.mesh.mesh().vertices.empty()) continue;
    SetDepthRange(0, canvasCamera ? 1 : 0);
    DrawMesh(buffer, canvasCamera ? camera_.viewProjection : pixels);
    ++stats_.canvases;
  }
}

// Sends the vertices that changed; all of them when the buffer has to grow.
void UiRenderer::Upload(CanvasBuffer& buffer) {
  const std::vector<UiVertex>& vertices = buffer.mesh.mesh().vertices;
  if (vertices.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer.vertexBuffer);
  // The range is clamped to the present size, as it was recorded while the vertex list could still
  // change length.
  std::size_t first = std::min(buffer.mesh.changedFirst(), vertices.size());
  std::size_t end = std::min(buffer.mesh.changedEnd(), vertices.size());
  if (vertices.size() > buffer.capacity) {
    // At least doubles, so steady growth does not reallocate each time: capacity 100 and 110
    // vertices give 200, while 250 vertices give 250.
    buffer.capacity = std::max(vertices.size(), buffer.capacity * 2);
    // Allocating with a null pointer discards the old contents, which is why the range below
    // becomes the whole list.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.capacity * sizeof(UiVertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    first = 0;
    end = vertices.size();
  }
  if (end <= first) return;
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(UiVertex)),
                  static_cast<GLsizeiptr>((end - first) * sizeof(UiVertex)), vertices.data() + first);
  stats_.uploadedVertices += end - first;
}

// Batches are drawn in list order, so later elements blend over earlier ones.
void UiRenderer::DrawMesh(CanvasBuffer& buffer, const glm::mat4& matrix) {
  const UiMesh& mesh = buffer.mesh.mesh();
  glBindVertexArray(buffer.vertexArray);
  glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, glm::value_ptr(matrix));

  for (const UiBatch& batch : mesh.batches) {
    // A batch without a texture samples the white one, leaving just its vertex colours.
    const Texture& texture = batch.texture ? *batch.texture : *white_;
    texture.Bind(0);
    glUniform1i(alphaOnlyLocation_, texture.format() == TextureFormat::Alpha8 ? 1 : 0);
    if (batch.clip >= 0) {
      const UiRect& clip = mesh.clips[static_cast<std::size_t>(batch.clip)];
      glEnable(GL_SCISSOR_TEST);
      // The corner is truncated and the size rounded: a corner at 10.6 becomes 10, a width of 99.6
      // becomes 100.
      glScissor(static_cast<GLint>(clip.position.x), static_cast<GLint>(clip.position.y),
                static_cast<GLsizei>(clip.size.x + 0.5f), static_cast<GLsizei>(clip.size.y + 0.5f));
    } else {
      // Switched off explicitly, or the clip of the batch before would still cut this one.
      glDisable(GL_SCISSOR_TEST);
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    ++stats_.drawCalls;
  }
  stats_.vertices += mesh.vertices.size();
}

}  // namespace engine
