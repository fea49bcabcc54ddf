#pragma once

#include "engine/core/frame_system.h"
#include "engine/ui/ui_camera.h"

namespace engine {

class Engine;
class Renderer;
class UiRenderer;

// Keeps the UI's camera on the view the world was drawn with: the renderer's in window runs,
// the main camera's otherwise. Add it after the renderer and before the UI renderer; the UI event
// system reads camera() at the start of the next frame, so hits match what was on screen.
class UiCameraFeed : public FrameSystem {
 public:
  UiCameraFeed(Engine& engine, const Renderer* renderer, UiRenderer* uiRenderer);

  const UiCamera& camera() const { return camera_; }
  void OnRender() override;

 private:
  Engine* engine_;
  const Renderer* renderer_;
  UiRenderer* uiRenderer_;
  UiCamera camera_;
};

}  // namespace engine
