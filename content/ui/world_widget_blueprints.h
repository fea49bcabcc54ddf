#pragma once

namespace engine {
struct Blueprint;
class BlueprintLibrary;
}  // namespace engine

namespace content::ui {

// The pooled world widgets, registered as "FillDialog" (an icon inside a ring that fills up
// clockwise), "Popup" (a bold outlined caption) and "CharacterDialog" (a speech bubble with a tail).
struct WorldWidgetBlueprints {
  const engine::Blueprint* fillDialog = nullptr;
  const engine::Blueprint* popup = nullptr;
  const engine::Blueprint* characterDialog = nullptr;
};
WorldWidgetBlueprints RegisterWorldWidgetBlueprints(engine::BlueprintLibrary& library);

}  // namespace content::ui
