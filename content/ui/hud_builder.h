#pragma once

namespace engine {
class Button;
class Canvas;
class Joystick;
class Text;
class Transform;
class UiBuilder;
}  // namespace engine

namespace UISystem {
class UILevelProgress;
}

class UIResourceBar;

namespace content::ui {

// The HUD over play: the money counter (top left), the mission caption with the house's progress
// bar under it (top middle), the settings gear (top right), the joystick over the lower part and a
// hidden button in the lower-right corner for the cheat panel.
struct Hud {
  UIResourceBar* moneyBar = nullptr;
  engine::Text* levelBar = nullptr;
  UISystem::UILevelProgress* levelProgress = nullptr;
  engine::Button* settingsButton = nullptr;
  engine::Button* cheatCorner = nullptr;
  engine::Joystick* joystick = nullptr;
};
Hud BuildHud(const engine::UiBuilder& ui, engine::Transform& screen, engine::Canvas& canvas);

}  // namespace content::ui
