#include "game/ui/game_ui.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_cache.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/game_data.h"
#include "game/ui/sound_settings.h"
#include "game/ui/ui_popup_screen.h"
#include "game/ui/ui_resource_bar.h"
#include "game/ui/ui_upgrades_screen.h"
#include "game/ui/ui_win_screen.h"
#include "game/world/mission_context.h"

engine::Ref<GameUI> GameUI::_Instance;

GameUI* GameUI::Instance() { return engine::FindCachedInstance(_Instance); }

void GameUI::SetCanvases(engine::Canvas* camera, engine::Canvas* world) {
  cameraCanvas = camera;
  worldCanvas = world;
}

// The world canvas is hit-tested through the camera the world was drawn with: the engine's UI
// camera feed gives every world canvas that camera, so there is no event camera to hand over here.
void GameUI::Initialize() {
  if (GameData* data = GameData::Instance(); data && MoneyBar) {
    MoneyBar->UpdateAmount(data->Money());
    data->OnMoneyChanged = [bar = engine::Ref<UIResourceBar>(MoneyBar)](int money, int change) {
      if (!bar) return;
      if (change > 0) bar->PopAnimation();
      bar->UpdateAmount(money);
    };
  }
  if (WinScreen) {
    WinScreen->OnNext = [] {
      if (MissionContext* mission = MissionContext::Current()) mission->NextLevel();
    };
  }
  if (PopupScreen) PopupScreen->Initialize();
  if (UpgradesScreen) UpgradesScreen->Initialize();
  ApplySoundSettings(scene().engine());
}

void GameUI::HideButtons() {
  if (UpgradesScreen) UpgradesScreen->Close();
}

void GameUI::ShowWinScreen() {
  if (WinScreen) WinScreen->Open();
}

void GameUI::CloseWinScreen() {
  if (WinScreen) WinScreen->Close();
}

void GameUI::ShowGameScreen() { CloseWinScreen(); }
void GameUI::ShowStartScreen() { CloseWinScreen(); }
void GameUI::ShowLoseScreen() { CloseWinScreen(); }

// The upgrades screen is the one that counts here; an open win screen does not.
bool GameUI::AnyScreenActive() const { return UpgradesScreen && UpgradesScreen->gameObject().activeInHierarchy(); }

void GameUI::FadeScreen(bool fade, float delay) {
  fadeSequence.Kill();
  if (!TransitionFadeImage) return;
  engine::GameObject& image = TransitionFadeImage->gameObject();
  if (!fade && !isFaded) {
    image.SetActive(false);
    return;
  }
  isFaded = fade;
  fadeSequence = engine::Tweens::CreateSequence().SetTarget(image);
  if (fade) {
    TransitionFadeImage->SetColor({0, 0, 0, 0});
    image.SetActive(true);
  } else {
    TransitionFadeImage->SetColor({0, 0, 0, 1});
  }
  if (delay > 0) fadeSequence.AppendInterval(delay);
  fadeSequence.Append(
      engine::UiTweens::Color(*TransitionFadeImage, {0, 0, 0, fade ? 1.0f : 0.0f}, 0.5f).SetEase(engine::Ease::Linear));
  if (!fade) fadeSequence.AppendCallback([&image] { image.SetActive(false); });
}
