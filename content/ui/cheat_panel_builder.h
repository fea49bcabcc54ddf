#pragma once

namespace engine {
class Transform;
class UiBuilder;
}  // namespace engine

class UICheatPanel;

namespace content::ui {

// The designers' panel, closed: mission and gamma steppers, money and resource fields, and the
// slider and toggle that do nothing yet.
UICheatPanel& BuildCheatPanel(const engine::UiBuilder& ui, engine::Transform& screen);

}  // namespace content::ui
