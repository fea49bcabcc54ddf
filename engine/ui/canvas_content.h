#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"

namespace engine {

class Canvas;
class Graphic;
class Shadow;

// One element to draw or hit, in drawing order (parents before children, siblings in order).
struct CanvasItem {
  Graphic* graphic;
  float alpha;           // product of the canvas groups above it
  int clip;              // index into clips, -1 for none
  bool blocksRaycasts;   // every canvas group above it blocks raycasts
  const Shadow* shadow;  // drawn behind it, when set
};

// The visible elements of a canvas this frame. The lists are reused from frame to frame; while
// the engine's UI structure stands still (see UiStructure), collecting the same canvas again only
// brings the mask rectangles up to date and visits nothing else, so hidden elements cost nothing.
class CanvasContent {
 public:
  // `camera` is the canvas camera (nullptr for screen canvases).
  void Collect(Canvas& canvas, const UiCamera* camera);
  // Whether the last Collect walked the canvas (false: it reused the list).
  bool walkedLastTime() const { return walked_; }

  const std::vector<CanvasItem>& items() const { return items_; }
  const std::vector<UiRect>& clips() const { return clips_; }  // in pixels

 private:
  void Visit(Transform& transform, float alpha, int clip, bool blocksRaycasts);
  int PushClip(const RectTransform& rect, int parentClip);

  struct ClipSource {
    const RectTransform* rect;
    int parent;
  };

  std::vector<CanvasItem> items_;
  std::vector<UiRect> clips_;
  std::vector<ClipSource> clipSources_;
  const UiCamera* camera_ = nullptr;
  const Canvas* collected_ = nullptr;
  std::uint64_t collectedVersion_ = 0;
  bool walked_ = false;
};

// One CanvasContent per canvas, so each canvas keeps its list between frames.
class CanvasContents {
 public:
  CanvasContent& For(Canvas& canvas);

 private:
  struct Entry {
    Ref<Canvas> canvas;
    std::unique_ptr<CanvasContent> content;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
