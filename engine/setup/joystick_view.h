#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/joystick.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

// Draws an on-screen joystick on a screen canvas: the soft disc at the stick's centre (with
// whatever hangs from it) and the handle pushed by its offset, brighter while held; neither while
// the stick is hidden or transparent. It also keeps the stick's area (the lower part
// of the screen), rest centre and radius in step with the screen size.
class JoystickView : public Component {
 public:
  static constexpr float kRadius = 120;        // canvas units the handle travels
  static constexpr float kRestHeight = 0.17f;  // of the screen height
  static constexpr float kAreaHeight = 0.45f;  // of the screen height, from the bottom

  JoystickView(Joystick& joystick, Canvas& canvas, Image& disc, Image& handle)
      : joystick_(&joystick), canvas_(&canvas), disc_(&disc), handle_(&handle) {}

  void Start() override { FitToScreen(); }
  void LateUpdate() override;

 private:
  float PixelsPerUnit() const;
  void FitToScreen();

  Ref<Joystick> joystick_;
  Ref<Canvas> canvas_;
  Ref<Image> disc_;
  Ref<Image> handle_;
};

}  // namespace engine
