/*
 * Routes both buttons to the derived screen's ButtonPressed. Existing listeners are removed first,
 * so repeating Awake does not double a press, and other listeners must be added after it.
 */
#include "game/ui/ui_press_screen.h"

#include "engine/ui/button.h"

void UIPressScreen::Awake() {
  for (engine::Button* pressed : {button, backgroundButton}) {
    if (!pressed) continue;
    pressed->onClick.RemoveAllListeners();
    pressed->onClick.AddListener([this] { ButtonPressed(); });
  }
}
