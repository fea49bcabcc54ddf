#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/data/settings_utils.h"

// The facade over the publisher SDK (engine::Analytics) and the record storage. Every progression
// report sends a design event of the game's own naming when the SDK is initialised, and always
// calls the SDK's standard report. Durations are whole seconds between a start stamp kept in the
// user record and now. The one instance that may sit in the scene unsubscribes on disable.
class Zolvane : public engine::Component {
 public:
  static void Init();
  static void OnNimbrelInitialized();
  void OnDisable() override;
  static void OnGameVisibilityChanged(bool isGameShown);
  static void InitCallback() {}
  static void MainMenuLoaded() {}
  static void GameplayStarted() {}

  static void LevelStarted(int levelNumber, int attempt);
  static void LevelFailed();
  static void LevelCompleted();
  static void PlayerUpgrade(std::string_view parameter, int level);
  static void TutorialStepStarted(int tutorialStep);
  static void TutorialStepCompleted(int tutorialStep);
  static void TutorialStepFailed();

  static void SavePrefData(std::string_view key, int value) { SettingsUtils::SaveToPref(key, value); }
  static std::string GetPrefStringData(std::string_view key) { return SettingsUtils::GetStringFromPrefs(key); }
  static int GetPrefIntData(std::string_view key) { return SettingsUtils::GetIntFromPrefs(key); }

  template <JsonRecord T>
  static void SaveUserData(engine::FileBatch& batch, std::string_view key, const T& value) {
    SettingsUtils::Save(batch, key, value);
  }
  template <JsonRecord T>
  static RecordFile<T> GetUserData(std::string_view key) {
    return SettingsUtils::Load<T>(key);
  }

 private:
  static void SendDesignEvent(const std::string& name);
};
