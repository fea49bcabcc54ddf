#include "engine/setup/joystick_view.h"

#include "engine/input/joystick.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

float JoystickView::PixelsPerUnit() const {
  return Canvas::ScaleFactorFor(glm::vec2(Screen::size()), canvas_->referenceResolution(),
                                canvas_->matchWidthOrHeight());
}

void JoystickView::FitToScreen() {
  const glm::vec2 screen(Screen::size());
  joystick_->SetArea({{0, 0}, {screen.x, screen.y * kAreaHeight}});
  joystick_->SetRestCentre({screen.x * 0.5f, screen.y * kRestHeight});
  // At 2 pixels per unit the radius is 240 pixels, which LateUpdate turns back into 120 units of
  // handle travel.
  joystick_->SetRadius(kRadius * PixelsPerUnit());
}

void JoystickView::LateUpdate() {
  if (!joystick_ || !canvas_ || !disc_ || !handle_) return;
  FitToScreen();
  const bool visible = joystick_->shown() && !joystick_->transparent();
  // Whole objects, so whatever is drawn on the disc (a rim, say) goes with it.
  disc_->gameObject().SetActive(visible);
  handle_->gameObject().SetActive(visible);
  // The disc and handle hang from the canvas's lower-left corner, in canvas units.
  const float unitsPerPixel = 1.0f / PixelsPerUnit();
  const glm::vec2 centre = joystick_->centre() * unitsPerPixel;
  disc_->rectTransform().SetAnchoredPosition(centre);
  handle_->rectTransform().SetAnchoredPosition(centre + joystick_->handleOffset() * unitsPerPixel);
  handle_->SetAlpha(joystick_->isPressed() ? 1.0f : 0.85f);
}

}  // namespace engine
