#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_content.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Canvas;
class Engine;
class Texture;

struct UiRenderStats {
  int canvases = 0;
  int drawCalls = 0;
  std::size_t vertices = 0;
  int meshBuilds = 0;                // canvases whose vertices were built again, whole or in part
  int builtElements = 0;             // elements whose vertices were built again
  std::size_t uploadedVertices = 0;  // vertices sent to the GPU
};

// Draws every active canvas over whatever framebuffer is bound, after the 3D scene: world
// canvases first, with depth testing against the scene but without writing depth, then screen
// canvases on top (at the nearest depth, so nothing hides them). Each canvas keeps its triangles in its own vertex
// buffer and builds and uploads again only the elements that changed. GL objects are made on the first draw, so it can
// be created before the GL context.
class UiRenderer final : public FrameSystem {
 public:
  UiRenderer();
  ~UiRenderer() override;

  // Once per frame before drawing, from the camera that shows the world.
  void SetCamera(const glm::mat4& viewProjection, glm::vec3 forward, glm::vec2 viewportSize);
  void SetViewportSize(glm::vec2 viewportSize) { camera_.viewportSize = viewportSize; }
  // The camera world canvases are seen through; the event system takes it too.
  const UiCamera& camera() const { return camera_; }

  void OnAdded(Engine& engine) override { engine_ = &engine; }
  void OnRender() override { Render(); }
  void Render();
  const UiRenderStats& lastFrame() const { return stats_; }

 private:
  struct CanvasBuffer {
    Ref<Canvas> canvas;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    std::size_t capacity = 0;  // vertices
    CanvasMesh mesh;
  };
  void CreateGlObjects();
  CanvasBuffer& BufferFor(Canvas& canvas);
  void ReleaseBuffersOfGoneCanvases();
  void Upload(CanvasBuffer& buffer);
  void DrawMesh(CanvasBuffer& buffer, const glm::mat4& matrix);

  Engine* engine_ = nullptr;  // the one it was added to; else the current one
  UiCamera camera_;
  UiRenderStats stats_;
  std::vector<Canvas*> canvases_;
  std::vector<CanvasBuffer> buffers_;
  CanvasContents contents_;
  std::vector<UiLocalVertex> scratch_;
  std::shared_ptr<Texture> white_;
  unsigned program_ = 0;
  int matrixLocation_ = -1;
  int alphaOnlyLocation_ = -1;
};

}  // namespace engine
