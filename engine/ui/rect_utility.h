#pragma once

#include <glm/glm.hpp>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"

namespace engine {

class Canvas;

// Conversions between pixels (origin bottom left) and UI rectangles. `camera` is the camera the
// rectangle's canvas is seen through: nullptr for screen canvases, whose world space is pixels.

// The point of the rectangle's plane under a pixel, in the rectangle's local space (pivot at the
// origin). False when the plane is edge-on or behind the camera.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const UiCamera* camera,
                                        glm::vec2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const UiCamera* camera);
// Pixel of a world point; with no camera, a screen canvas's world point is already a pixel.
glm::vec2 WorldToScreenPoint(const UiCamera* camera, glm::vec3 worldPoint);

// nullptr for screen canvases, else the world camera.
const UiCamera* CanvasCamera(const Canvas* canvas, const UiCamera& worldCamera);

// Where a widget under `parent` must sit to cover a point of the 3D world: the point seen by
// `worldCamera`, brought into `parent`'s local space (set it as the widget's local position, or
// as its anchored position when the widget's anchors sit at the parent's pivot). False when the
// point is behind the camera.
bool WorldPointToLocalPointInRectangle(const RectTransform& parent, glm::vec3 worldPoint, const UiCamera& worldCamera,
                                       glm::vec2& localPoint);

}  // namespace engine
