/*
 * Copies the view of the drawn camera into one UiCamera each time it renders, and passes it on to
 * the UI renderer if there is one. With a renderer its view is taken; without one, the view is
 * computed from the main camera.
 */
#include "engine/setup/ui_camera_feed.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_renderer.h"

namespace engine {

UiCameraFeed::UiCameraFeed(Engine& engine, const Renderer* renderer, UiRenderer* uiRenderer)
    : engine_(&engine), renderer_(renderer), uiRenderer_(uiRenderer) {
  camera_.viewportSize = glm::vec2(engine.screenSize());
}

void UiCameraFeed::OnRender() {
  camera_.viewportSize = glm::vec2(engine_->screenSize());
  const Camera* main = Camera::main(*engine_);
  // If the source in use has no camera, the previous view stays and only the viewport size is
  // refreshed.
  if (renderer_ != nullptr && renderer_->cameraView().camera != nullptr) {
    camera_.viewProjection = renderer_->cameraView().viewProjection;
    camera_.forward = renderer_->cameraView().forward;
  } else if (renderer_ == nullptr && main != nullptr) {
    const CameraView view = CameraView::Of(*main);
    camera_.viewProjection = view.viewProjection;
    camera_.forward = view.forward;
  }
  if (uiRenderer_ != nullptr) uiRenderer_->SetCamera(camera_.viewProjection, camera_.forward, camera_.viewportSize);
}

}  // namespace engine
