#include "engine/ui/canvas_order.h"

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine {

void LayOutRootCanvases(Engine& engine, const UiCamera& camera, std::vector<Canvas*>& drawOrder) {
  drawOrder.clear();
  for (Canvas* canvas : Canvas::enabledCanvases(engine)) {
    if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) drawOrder.push_back(canvas);
  }
  for (Canvas* canvas : drawOrder) canvas->UpdateLayout(camera);
  const auto drawsBefore = [&](const Canvas* a, const Canvas* b) {
    if (a->isScreenSpace() != b->isScreenSpace()) return !a->isScreenSpace();
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    if (a->isScreenSpace()) return false;
    // Depth along the view, up to a constant: farther canvases draw first.
    return glm::dot(a->transform().position(), camera.forward) > glm::dot(b->transform().position(), camera.forward);
  };
  // A stable insertion sort: there are few canvases, and std::stable_sort would allocate.
  for (std::size_t i = 1; i < drawOrder.size(); ++i) {
    Canvas* canvas = drawOrder[i];
    std::size_t at = i;
    for (; at > 0 && drawsBefore(canvas, drawOrder[at - 1]); --at) drawOrder[at] = drawOrder[at - 1];
    drawOrder[at] = canvas;
  }
}

}  // namespace engine
