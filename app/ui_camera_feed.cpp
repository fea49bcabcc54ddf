/*
 * Refreshes one UiCamera per rendered frame from the view of the world and passes it on to the UI
 * renderer when there is one.
 */
#include "app/ui_camera_feed.h"

#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_renderer.h"

namespace blastyard {

UiCameraFeed::UiCameraFeed(const engine::Renderer* renderer, engine::UiRenderer* uiRenderer)
    : renderer_(renderer), uiRenderer_(uiRenderer) {
  camera_.viewportSize = glm::vec2(engine::Screen::size());
}

void UiCameraFeed::OnRender() {
  camera_.viewportSize = glm::vec2(engine::Screen::size());
  // When the renderer has no camera, or a run without a renderer has no main camera, neither
  // branch applies: the previous matrix and direction stay, while the viewport size is still
  // updated.
  if (renderer_ != nullptr && renderer_->cameraView().camera != nullptr) {
    camera_.viewProjection = renderer_->cameraView().viewProjection;
    camera_.forward = renderer_->cameraView().forward;
  } else if (renderer_ == nullptr && engine::Camera::main() != nullptr) {
    const engine::CameraView view = engine::CameraView::Of(*engine::Camera::main());
    camera_.viewProjection = view.viewProjection;
    camera_.forward = view.forward;
  }
  if (uiRenderer_ != nullptr) uiRenderer_->SetCamera(camera_.viewProjection, camera_.forward, camera_.viewportSize);
}

}  // namespace blastyard
