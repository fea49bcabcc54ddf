#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Canvas;
class Image;
class Joystick;
class Text;
}  // namespace engine

namespace UISystem {
class UILevelProgress;
class UIUpgradesScreen;
}  // namespace UISystem

class UIPopupScreen;
class UIQuestPanel;
class UIResourceBar;
class UITrackerScreen;
class UITutorialHint;
class UIWinScreen;

// The way into the interface for the rest of the game: the screen and world canvases, the
// joystick, the screens and the HUD bars.
class GameUI : public engine::Component {
 public:
  static GameUI* Instance();

  // Set by the template.
  engine::Joystick* Joystick = nullptr;
  UIWinScreen* WinScreen = nullptr;
  UITrackerScreen* TrackerScreen = nullptr;
  UIPopupScreen* PopupScreen = nullptr;
  UISystem::UIUpgradesScreen* UpgradesScreen = nullptr;
  UIResourceBar* MoneyBar = nullptr;
  UISystem::UILevelProgress* LevelProgress = nullptr;
  UIQuestPanel* QuestPanel = nullptr;
  UITutorialHint* TutorialHint = nullptr;
  engine::Text* LevelBar = nullptr;
  engine::Image* TransitionFadeImage = nullptr;

  // Set by the template.
  void SetCanvases(engine::Canvas* cameraCanvas, engine::Canvas* worldCanvas);
  engine::Canvas* WorldCanvas() const { return worldCanvas; }

  void Initialize();
  void HideButtons();
  void ShowWinScreen();
  void ShowGameScreen();
  void ShowStartScreen();
  void ShowLoseScreen();
  bool AnyScreenActive() const;
  // To black (fade true) after delay seconds, or back to clear; 0.5 s, linear.
  void FadeScreen(bool fade, float delay);

  bool faded() const { return isFaded; }

 private:
  void CloseWinScreen();

  static engine::Ref<GameUI> _Instance;
  engine::Canvas* cameraCanvas = nullptr;
  engine::Canvas* worldCanvas = nullptr;
  bool isFaded = false;
  engine::Sequence fadeSequence;
};
