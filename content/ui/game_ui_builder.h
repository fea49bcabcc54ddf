#pragma once

namespace engine {
class BlueprintLibrary;
class Scene;
class Transform;
}  // namespace engine

class GameUI;

namespace content::ui {

// The templates the interface copies at run time: the upgrade rows and segments and the flying
// resource icon ("TextImagePopup").
void RegisterGameUiBlueprints(engine::BlueprintLibrary& library);
// The game's interface under `parent`: the screen canvas with the HUD, the popup layer, the
// upgrades sheet, the win, start, lose and settings screens, the cheat panel and the fade, and the
// world canvas for the floating widgets. Register the blueprints first.
GameUI& BuildGameUI(engine::Scene& scene, engine::Transform* parent);

}  // namespace content::ui
