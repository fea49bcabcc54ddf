#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/level_data.h"
#include "game/data/player_data.h"
#include "game/data/user_data.h"

// The data manager: loads the three save records when enabled, keeps them for the whole run,
// offers every stored value as a property and writes a record back when a property that belongs to
// it is set. A record file that exists but is damaged is logged, kept aside beside itself and
// replaced by a new record; the other records' files are left as they are.
class GameData : public engine::Component {
 public:
  static GameData* Instance();

  bool ClearUserData = false;  // reset all three records at start

  void OnEnable() override;

  void Init();
  void LoadData();
  void LoadUserData();
  void LoadPlayerData();
  void LoadLevelData();
  void SaveData();
  // Each returns false (logged) when the file could not be written; the old file is then intact.
  bool SaveUserData();
  bool SavePlayerData();
  bool SaveLevelData();

  ValueContainer& GetValue(std::string_view name) { return playerData.GetValue(name); }
  std::pair<std::string, ValueContainer*> GetTopValue() const { return playerData.GetTopValue(); }
  int GetTotalValues() const { return playerData.GetTotalValues(); }
  const ValuesDictionary& GetValues() const { return playerData.GetValues(); }
  void ResetStateValues();
  void RemoveStateValues();

  // User record; setting writes it.
  int Level() const { return userData.level; }
  void SetLevel(int value);
  int Location() const { return userData.location; }
  void SetLocation(int value);
  int BestScore() const { return userData.bestScore; }
  void SetBestScore(int value);
  const std::string& LevelStartTime() const { return userData.levelStartTime; }
  void SetLevelStartTime(std::string value);
  const std::string& TutorialStartTime() const { return userData.tutorialStartTime; }
  void SetTutorialStartTime(std::string value);
  int Attempt() const { return userData.attempt; }
  void SetAttempt(int value);
  bool Sound() const { return userData.sound; }
  void SetSound(bool value);
  bool Music() const { return userData.music; }
  void SetMusic(bool value);
  float SoundVolume() const { return userData.soundVolume; }
  void SetSoundVolume(float value);
  float MusicVolume() const { return userData.musicVolume; }
  void SetMusicVolume(float value);
  bool Vibration() const { return userData.vibration; }
  void SetVibration(bool value);

  // In memory only.
  int Score() const { return score; }
  void SetScore(int value) { score = value; }

  // Player record. Money is written with the next player-record write; the others write at once.
  int Money() const { return playerData.money; }
  void SetMoney(int value);
  // Adds value to the money, which never goes below 0.
  void ModifyMoney(int value);
  // Told every change of the money, with the new amount and what changed (the HUD's money bar).
  std::function<void(int money, int change)> OnMoneyChanged;
  int MoveSpeedLevel() const { return playerData.moveSpeedLevel; }
  void SetMoveSpeedLevel(int value);
  int ExplosiveLevel() const { return playerData.explosiveLevel; }
  void SetExplosiveLevel(int value);
  int ExplosiveGrade() const { return playerData.explosiveGrade; }
  void SetExplosiveGrade(int value);
  int ExplosiveCapacityLevel() const { return playerData.explosiveCapacityLevel; }
  void SetExplosiveCapacityLevel(int value);
  int CollectorLevel() const { return playerData.collectorLevel; }
  void SetCollectorLevel(int value);
  int CollectorGrade() const { return playerData.collectorGrade; }
  void SetCollectorGrade(int value);
  int CollectorCapacityLevel() const { return playerData.collectorCapacityLevel; }
  void SetCollectorCapacityLevel(int value);

  // Level record; setting writes it.
  int RailroadLevel() const { return levelData.railroadLevel; }
  void SetRailroadLevel(int value);
  int TrainLevel() const { return levelData.trainLevel; }
  void SetTrainLevel(int value);
  int TrainWagons() const { return levelData.trainWagons; }
  void SetTrainWagons(int value);
  int Tutorial() const { return levelData.tutorial; }
  void SetTutorial(int value);
  const LevelJSON& LevelJson() const { return levelData.level; }
  void SetLevelJson(LevelJSON value);

 private:
  template <class T, class CopyFromFile>
  void LoadRecord(std::string_view operation, const char* key, bool (GameData::*save)(), CopyFromFile copy,
                  bool mayRetry);

  static engine::Ref<GameData> _Instance;
  UserData userData;
  int USER_DATA_VERSION = 0;
  PlayerData playerData;
  int PLAYER_DATA_VERSION = 0;
  LevelData levelData;
  int LEVEL_DATA_VERSION = 0;
  int score = 0;
};
