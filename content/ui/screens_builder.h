#pragma once

namespace engine {
class Transform;
class UiBuilder;
}  // namespace engine

class UILoseScreen;
class UISettingsScreen;
class UIStartScreen;
class UIWinScreen;

namespace content::ui {

// The full screens, each built closed: a dimmed backdrop behind a rounded panel.
UIWinScreen& BuildWinScreen(const engine::UiBuilder& ui, engine::Transform& screen);
UIStartScreen& BuildStartScreen(const engine::UiBuilder& ui, engine::Transform& screen);
UILoseScreen& BuildLoseScreen(const engine::UiBuilder& ui, engine::Transform& screen);
UISettingsScreen& BuildSettingsScreen(const engine::UiBuilder& ui, engine::Transform& screen);

}  // namespace content::ui
