#pragma once

#include <glm/glm.hpp>

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/frame_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"

namespace engine {

class Canvas;
class Engine;

// The enabled canvases of one engine, in the order they were enabled.
struct CanvasList final : EngineService {
  std::vector<Canvas*> canvases;
};

enum class CanvasRenderMode {
  ScreenSpace,  // laid out in pixels over the whole viewport, drawn last without depth
  WorldSpace,   // placed in the 3D world by its transform, drawn with depth
};

// The root of a tree of UI elements. A screen canvas is laid out against a reference resolution
// and scaled to the viewport: its root rectangle is the viewport divided by the scale factor, and
// its world space is the viewport's pixels. A world canvas keeps the size of its own rectangle
// and may turn to face the camera by copying the camera's forward.
// A canvas under another canvas is laid out and drawn as part of that one.
class Canvas final : public Component {
 public:
  static constexpr glm::vec2 kDefaultReferenceResolution{1080, 1920};

  CanvasRenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
  bool isScreenSpace() const { return renderMode_ == CanvasRenderMode::ScreenSpace; }

  glm::vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(glm::vec2 resolution) { referenceResolution_ = resolution; }
  // 0 scales by the width ratio, 1 by the height ratio, between them a logarithmic blend.
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = glm::clamp(match, 0.0f, 1.0f); }
  // Pixels per canvas unit of a screen canvas (1 for world canvases), as of the last layout.
  float scaleFactor() const { return scaleFactor_; }

  // Higher orders draw on top and receive the pointer first.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // World canvases only: copy the camera's forward at every layout.
  bool faceCamera() const { return faceCamera_; }
  void SetFaceCamera(bool face) { faceCamera_ = face; }

  RectTransform& rectTransform() { return RequireRectTransform(gameObject()); }
  bool isRootCanvas() const;

  // Sizes and scales a screen canvas to the viewport (or turns a world canvas), then lays out
  // every element below it.
  void UpdateLayout(const UiCamera& camera);
  // Elements the last layout placed: none when nothing changed since the one before.
  int laidOutLastPass() const { return laidOutLastPass_; }
  // Times the renderer built this canvas's vertices (they are kept while nothing in it changes).
  int meshBuilds() const { return meshBuilds_; }
  void CountMeshBuild() { ++meshBuilds_; }
  static float ScaleFactorFor(glm::vec2 viewport, glm::vec2 reference, float matchWidthOrHeight);

  // Enabled root canvases and nested ones alike, in the order they were enabled: of the current
  // engine, or of the given one.
  static std::span<Canvas* const> enabledCanvases();
  static std::span<Canvas* const> enabledCanvases(Engine& engine);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpace;
  glm::vec2 referenceResolution_ = kDefaultReferenceResolution;
  float matchWidthOrHeight_ = 0;
  float scaleFactor_ = 1;
  int sortingOrder_ = 0;
  int laidOutLastPass_ = 0;
  int meshBuilds_ = 0;
  bool faceCamera_ = false;
};

}  // namespace engine
