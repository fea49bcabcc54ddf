#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"

namespace engine {

class Canvas;
class Graphic;
class Shadow;

// One element to draw or hit, in drawing order (parents before children, siblings in order).
struct CanvasItem {
  Graphic* graphic;
  float alpha;          // product of the canvas groups above it
  int clip;             // index into clips, -1 for none
  bool blocksRaycasts;  // every canvas group above it blocks raycasts
  const Shadow* shadow; // drawn behind it, when set
};

// The visible elements of a canvas this frame. The lists are reused from frame to frame.
class CanvasContent {
 public:
  // `camera` is the canvas camera (nullptr for screen canvases).
  void Collect(Canvas& canvas, const UiCamera* camera);

  const std::vector<CanvasItem>& items() const { return items_; }
  const std::vector<UiRect>& clips() const { return clips_; }  // in pixels

 private:
  void Visit(Transform& transform, float alpha, int clip, bool blocksRaycasts);
  int PushClip(const RectTransform& rect, int parentClip);

  std::vector<CanvasItem> items_;
  std::vector<UiRect> clips_;
  const UiCamera* camera_ = nullptr;
};

}  // namespace engine
