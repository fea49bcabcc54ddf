#pragma once

namespace engine {
class Scene;
}

namespace content {

// The lineup of the figure's looks: in a grid of kLineupColumns by kLineupRows cells, in the
// order of FigureLookIds(), each look once from the front and once from behind, standing in its
// idle pose under an orthographic camera that frames the grid exactly (a window of
// kLineupAspect shows every cell the same size, a label strip at each cell's foot).
inline constexpr int kLineupColumns = 5;
inline constexpr int kLineupRows = 4;
inline constexpr float kLineupAspect = 1.1f;
void BuildSkinLineup(engine::Scene& scene);

}  // namespace content
