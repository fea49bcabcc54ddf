/*
 * Edits the ribbon's point list and keeps the component in the engine's render registry while it
 * is enabled.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/render_registry.h"

namespace engine {

// A negative count empties the list.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, glm::vec3 position) {
  // An index outside the list is ignored here, whereas GetPosition throws through at().
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::OnEnable() { RenderRegistry::Of(scene().engine()).lineRenderers.Add(this); }
void LineRenderer::OnDisable() { RenderRegistry::Of(scene().engine()).lineRenderers.Remove(this); }

}  // namespace engine
