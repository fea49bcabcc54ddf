#pragma once

#include <vector>

#include "engine/ui/ui_camera.h"

namespace engine {

class Canvas;
class Engine;

// Lays out every enabled root canvas of the engine for the camera and lists them in drawing order: world
// canvases first, farthest first, then screen canvases by sorting order (ties: the one enabled
// later on top). The pointer visits them in the reverse order.
void LayOutRootCanvases(Engine& engine, const UiCamera& camera, std::vector<Canvas*>& drawOrder);

}  // namespace engine
