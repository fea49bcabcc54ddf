#pragma once

namespace engine {
class BlueprintLibrary;
class Transform;
class UiBuilder;
}  // namespace engine

namespace UISystem {
class UIUpgradesScreen;
}

namespace content::ui {

// "UpgradePanel" (one stat's row) and "UpgradeSegment" (one level segment of its bar).
void RegisterUpgradeBlueprints(engine::BlueprintLibrary& library);
// The upgrades sheet under the HUD, closed: a header with a close cross over a scrolled list that
// the screen fills with the five stat rows when it is initialised.
UISystem::UIUpgradesScreen& BuildUpgradesScreen(const engine::UiBuilder& ui, engine::Transform& screen);

}  // namespace content::ui
