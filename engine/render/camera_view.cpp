/*
 * Copies the camera's matrices, eye, axes and pixel rectangle at one moment, so later camera
 * changes do not alter the view; the camera pointer is borrowed, not owned.
 */
#include "engine/render/camera_view.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

CameraView CameraView::Of(const Camera& camera) {
  CameraView view;
  view.camera = &camera;
  view.view = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix();
  view.viewProjection = view.projection * view.view;
  const Transform& t = camera.transform();
  view.position = camera.eyePosition();
  view.forward = t.forward();
  view.right = t.right();
  view.up = t.up();
  view.viewport = camera.pixelRect();
  return view;
}

}  // namespace engine
