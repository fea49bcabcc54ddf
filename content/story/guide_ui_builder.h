#pragma once

namespace engine {
class BlueprintLibrary;
class Transform;
class UiBuilder;
}  // namespace engine

class UIQuestPanel;
class UITrackerScreen;
class UITutorialHint;

namespace content {

// The tutorial's interface, in the HUD's look: the quest bar (icon, description, progress) with
// its reward badge under the HUD's top row, the layer of screen-edge trackers, and the hint (a dark
// screen with a rounded cut-out and a tapping hand) over every screen.
// The reward badge goes under `rewardLayer`, so it can be drawn above screens that hide the quest bar.
UIQuestPanel& BuildQuestPanel(const engine::UiBuilder& ui, engine::Transform& hud, engine::Transform& rewardLayer);
UITrackerScreen& BuildTrackerScreen(const engine::UiBuilder& ui, engine::Transform& screen);
UITutorialHint& BuildTutorialHint(const engine::UiBuilder& ui, engine::Transform& screen);

// The tracker templates and the arrow pointer.
void RegisterGuideBlueprints(engine::BlueprintLibrary& library);

}  // namespace content
