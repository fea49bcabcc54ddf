#pragma once

#include "engine/core/frame_system.h"
#include "engine/ui/ui_camera.h"

namespace engine {
class Renderer;
class UiRenderer;
}  // namespace engine

namespace blastyard {

// Keeps the UI's camera on the view the world was drawn with: the renderer's in window runs,
// the main camera's otherwise. Add it after the renderer and before the UI renderer; the UI event
// system reads camera() at the start of the next frame, so hits match what was on screen.
class UiCameraFeed : public engine::FrameSystem {
 public:
  UiCameraFeed(const engine::Renderer* renderer, engine::UiRenderer* uiRenderer);

  const engine::UiCamera& camera() const { return camera_; }
  void OnRender() override;

 private:
  const engine::Renderer* renderer_;
  engine::UiRenderer* uiRenderer_;
  engine::UiCamera camera_;
};

}  // namespace blastyard
