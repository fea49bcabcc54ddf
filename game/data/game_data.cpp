#include "game/data/game_data.h"

#include <algorithm>

#include "engine/core/instance_cache.h"
#include "engine/core/log.h"
#include "game/data/zolvane.h"

engine::Ref<GameData> GameData::_Instance;

GameData* GameData::Instance() { return engine::FindCachedInstance(_Instance); }

void GameData::OnEnable() {
  engine::Log::Info("Data : OnEnable :");
  Init();
}

void GameData::Init() {
  engine::Log::Info("Data : Init : Start");
  if (ClearUserData) {
    userData = UserData{};
    SaveUserData();
    playerData = PlayerData{};
    SavePlayerData();
    levelData = LevelData{};
    SaveLevelData();
  }
  Zolvane::Init();
  LoadData();
  engine::Log::Info("Data : Init : End");
}

void GameData::LoadData() {
  engine::Log::Info("Data : LoadData : Start");
  LoadUserData();
  LoadPlayerData();
  LoadLevelData();
  playerData.LoadValues();
  engine::Log::Info("Data : LoadData : End");
}

// Missing file: the live record is written and read again. Damaged file: kept aside, then treated
// as missing. Readable file: the members that persist are copied in and the record written back
// with the current version. A write that fails leaves the live record in memory without a retry.
template <class T, class CopyFromFile>
void GameData::LoadRecord(std::string_view operation, const char* key, bool (GameData::*save)(), CopyFromFile copy,
                          bool mayRetry) {
  engine::Log::Info("Data : {} : Start", operation);
  RecordFile<T> file = Zolvane::GetUserData<T>(key);
  if (file.status == RecordFile<T>::Status::Damaged) {
    const auto aside = SettingsUtils::KeepAside(key);
    if (aside) {
      engine::Log::Error("Data : {} : {}.json is damaged ({}); kept aside as {}; starting from a new record", operation,
                         key, file.error, aside->filename().string());
    } else {
      engine::Log::Error(
          "Data : {} : {}.json is damaged ({}) and could not be kept aside; using a new record "
          "in memory and leaving the file alone",
          operation, key, file.error);
    }
    if (aside) file.status = RecordFile<T>::Status::Missing;
  }
  if (file.status == RecordFile<T>::Status::Missing) {
    if ((this->*save)() && mayRetry) {
      LoadRecord<T>(operation, key, save, copy, false);
    }
  } else if (file.status == RecordFile<T>::Status::Loaded) {
    copy(*file.record);
    (this->*save)();
  }
  engine::Log::Info("Data : {} : End", operation);
}

void GameData::LoadUserData() {
  LoadRecord<UserData>(
      "LoadUserData", UserData::USER_DATA_KEY, &GameData::SaveUserData,
      [this](const UserData& file) {
        userData.level = file.level;
        userData.location = file.location;
        userData.bestScore = file.bestScore;
        userData.attempt = file.attempt;
        userData.sound = file.sound;
        userData.music = file.music;
        userData.soundVolume = file.soundVolume;
        userData.musicVolume = file.musicVolume;
        userData.vibration = file.vibration;
        userData.levelStartTime = file.levelStartTime;
        userData.tutorialStartTime = file.tutorialStartTime;
      },
      true);
}

void GameData::LoadPlayerData() {
  LoadRecord<PlayerData>(
      "LoadPlayerData", PlayerData::PLAYER_DATA_KEY, &GameData::SavePlayerData,
      [this](const PlayerData& file) {
        playerData.money = file.money;
        playerData.moveSpeedLevel = file.moveSpeedLevel;
        playerData.explosiveLevel = file.explosiveLevel;
        playerData.explosiveGrade = file.explosiveGrade;
        playerData.explosiveCapacityLevel = file.explosiveCapacityLevel;
        playerData.collectorLevel = file.collectorLevel;
        playerData.collectorGrade = file.collectorGrade;
        playerData.collectorCapacityLevel = file.collectorCapacityLevel;
        playerData.valuesData = file.valuesData;
      },
      true);
}

void GameData::LoadLevelData() {
  LoadRecord<LevelData>(
      "LoadLevelData", LevelData::LEVEL_DATA_KEY, &GameData::SaveLevelData,
      [this](const LevelData& file) {
        levelData.railroadLevel = file.railroadLevel;
        levelData.trainLevel = file.trainLevel;
        levelData.trainWagons = file.trainWagons;
        levelData.tutorial = file.tutorial;
        levelData.level = file.level;
      },
      true);
}

void GameData::SaveData() {
  playerData.SaveValues();
  engine::Log::Info("Data : SaveData");
  SaveUserData();
  SavePlayerData();
  SaveLevelData();
}

bool GameData::SaveUserData() {
  userData.dataVersion = USER_DATA_VERSION;
  return Zolvane::SaveUserData(UserData::USER_DATA_KEY, userData);
}

bool GameData::SavePlayerData() {
  playerData.dataVersion = PLAYER_DATA_VERSION;
  return Zolvane::SaveUserData(PlayerData::PLAYER_DATA_KEY, playerData);
}

bool GameData::SaveLevelData() {
  levelData.dataVersion = LEVEL_DATA_VERSION;
  return Zolvane::SaveUserData(LevelData::LEVEL_DATA_KEY, levelData);
}

void GameData::ResetStateValues() {
  engine::Log::Info("ResetStateValues");
  playerData.ResetStateValues();
}

void GameData::RemoveStateValues() {
  engine::Log::Info("RemoveStateValues");
  playerData.RemoveStateValues();
}

void GameData::SetLevel(int value) {
  userData.level = value;
  SaveUserData();
}
void GameData::SetLocation(int value) {
  userData.location = value;
  SaveUserData();
}
void GameData::SetBestScore(int value) {
  userData.bestScore = value;
  SaveUserData();
}
void GameData::SetLevelStartTime(std::string value) {
  userData.levelStartTime = std::move(value);
  SaveUserData();
}
void GameData::SetTutorialStartTime(std::string value) {
  userData.tutorialStartTime = std::move(value);
  SaveUserData();
}
void GameData::SetAttempt(int value) {
  userData.attempt = value;
  SaveUserData();
}
void GameData::SetSound(bool value) {
  userData.sound = value;
  SaveUserData();
}
void GameData::SetMusic(bool value) {
  userData.music = value;
  SaveUserData();
}
void GameData::SetSoundVolume(float value) {
  userData.soundVolume = value;
  SaveUserData();
}
void GameData::SetMusicVolume(float value) {
  userData.musicVolume = value;
  SaveUserData();
}
void GameData::SetVibration(bool value) {
  userData.vibration = value;
  SaveUserData();
}

void GameData::SetMoney(int value) {
  const int change = value - playerData.money;
  playerData.money = value;
  if (OnMoneyChanged) OnMoneyChanged(value, change);
}

void GameData::ModifyMoney(int value) { SetMoney(std::max(0, playerData.money + value)); }

void GameData::SetMoveSpeedLevel(int value) {
  playerData.moveSpeedLevel = value;
  SavePlayerData();
}
void GameData::SetExplosiveLevel(int value) {
  playerData.explosiveLevel = value;
  SavePlayerData();
}
void GameData::SetExplosiveGrade(int value) {
  playerData.explosiveGrade = value;
  SavePlayerData();
}
void GameData::SetExplosiveCapacityLevel(int value) {
  playerData.explosiveCapacityLevel = value;
  SavePlayerData();
}
void GameData::SetCollectorLevel(int value) {
  playerData.collectorLevel = value;
  SavePlayerData();
}
void GameData::SetCollectorGrade(int value) {
  playerData.collectorGrade = value;
  SavePlayerData();
}
void GameData::SetCollectorCapacityLevel(int value) {
  playerData.collectorCapacityLevel = value;
  SavePlayerData();
}

void GameData::SetRailroadLevel(int value) {
  levelData.railroadLevel = value;
  SaveLevelData();
}
void GameData::SetTrainLevel(int value) {
  levelData.trainLevel = value;
  SaveLevelData();
}
void GameData::SetTrainWagons(int value) {
  levelData.trainWagons = value;
  SaveLevelData();
}
void GameData::SetTutorial(int value) {
  levelData.tutorial = value;
  SaveLevelData();
}
void GameData::SetLevelJson(LevelJSON value) {
  levelData.level = std::move(value);
  SaveLevelData();
}
