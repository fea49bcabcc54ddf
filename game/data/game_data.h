#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/folder_lock.h"
#include "game/data/level_data.h"
#include "game/data/level_state_source.h"
#include "game/data/player_data.h"
#include "game/data/user_data.h"

// The data manager: loads the three save records when enabled, keeps them for the whole run and
// offers every stored value as a property. The three records are saved together, as save points
// (save_point.h): a setter marks its record changed, and at the end of the frame the changed
// records are written once each. The money, the carried debris and the level's state (which the
// live level hands over, LevelStateSource) are saved together, at most once a second while they
// change and at once at a mission change; a focus loss and the end of the run save at once.
// The records are serialised here and their files written by the engine's file writer, one save
// point after another; a save "at once" returns when its files are on disk, the others while they
// are written, and how each ended is taken in before the next save point is made.
// A record file that exists but is damaged is logged, kept aside beside itself and replaced by a
// new record; the other records' files are left as they are. A record that cannot be read at all,
// or a data folder another run holds, turns saving off for the run: nothing there is replaced.
class GameData : public engine::Component {
 public:
  static GameData* Instance();

  // The money, the carried debris and the level's state are saved at most this often while they change.
  static constexpr double kLevelStateSaveInterval = 1.0;

  bool ClearUserData = false;  // reset all three records at start

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

  void Init();
  void LoadData();
  // Values snapshot, then every record written at once, as one save point (with the level's state
  // when the level stands ready).
  void SaveData();
  // Mark one record changed; it is written at the end of the frame.
  void SaveUserData();
  void SavePlayerData();
  void SaveLevelData();
  // The end of a frame: the changed records, once each. The level's state with the money waits for
  // its interval unless `urgent` is set or the level asked for it (RequestLevelStateSave).
  void WriteChangedRecords(bool urgent = false);
  // The level's state with the money is saved at the end of this frame (a mission change).
  void RequestLevelStateSave() { levelStateUrgent = true; }
  // The live level that captures its state into the level record; cleared when `owner` goes.
  void SetLevelStateSource(const engine::Component& owner, LevelStateSource& source);
  // False when this run saves nothing (another run holds the folder, or a record cannot be read).
  bool savingAllowed() const { return savingOn; }

  ValueContainer& GetValue(std::string_view name) { return playerData.GetValue(name); }
  std::pair<std::string, ValueContainer*> GetTopValue() const { return playerData.GetTopValue(); }
  int GetTotalValues() const { return playerData.GetTotalValues(); }
  const ValuesDictionary& GetValues() const { return playerData.GetValues(); }
  void ResetStateValues();
  void RemoveStateValues();

  // User record; setting marks it changed.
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

  // Player record. Money is saved with the level's state; the others mark the record changed.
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

  // Level record; setting marks it changed.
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
  struct Reading;
  struct RecordSlot {
    bool changed = false;  // to be written
    bool whole = true;     // its file belongs to a whole save point, so it may become the kept copy
    int serial = 0;        // the save point of its file
  };
  // The save point the file writer has, until how it ended is taken in.
  struct SavePointInFlight {
    engine::FileWriter::Ticket ticket = 0;  // 0: none
    int serial = 0;
    std::array<std::size_t, kSaveRecordCount> steps{};  // per record: its steps in the batch; 0: not in it
    std::array<bool, kSaveRecordCount> wasChanged{};    // per record: marked changed before it was handed over
    double retryAfter = 0;                              // should it fail
  };
  enum class SaveWait { HandOver, UntilWritten };

  template <class T>
  void LoadRecord(std::string_view operation, const char* key, Reading& reading, SaveRecord record);
  void LoadUserData(Reading& reading);
  void LoadPlayerData(Reading& reading);
  void LoadLevelData(Reading& reading);
  void TakeChosenRecords(const Reading& reading);
  // Copies the record's stored members in from its chosen file, if there is one.
  template <class T>
  void TakeChosen(const Reading& reading, SaveRecord record, T& live);
  void TurnSavingOff(const std::string& why);
  void ClaimDataFolder();
  bool CaptureLevelState();
  std::uint64_t PlayerFingerprint() const;
  bool LevelStateDue(bool urgent) const;
  bool SavePointDue(bool urgent) const;
  // Hands the marked records to the file writer as one save point; with UntilWritten, returns once
  // its files are on disk, false when one could not be written.
  bool WriteSavePoint(const std::array<bool, kSaveRecordCount>& records, SaveWait wait);
  template <class T>
  void AddRecord(const char* key, T& record, SaveRecord which, const SavePointJSON& point);
  // Takes in how the save point in flight ended: once it has (PollSavePoint), or waiting for it
  // (AwaitSavePoint, which is false when it could not be written whole).
  void PollSavePoint();
  bool AwaitSavePoint();
  bool TakeSavePointOutcome(const engine::FileBatch& batch);
  engine::FileWriter& Writer() const;
  RecordSlot& Slot(SaveRecord record) { return slots[static_cast<int>(record)]; }
  const RecordSlot& Slot(SaveRecord record) const { return slots[static_cast<int>(record)]; }
  double Now() const;

  static engine::Ref<GameData> _Instance;
  UserData userData;
  int USER_DATA_VERSION = 0;
  PlayerData playerData;
  int PLAYER_DATA_VERSION = 0;
  LevelData levelData;
  int LEVEL_DATA_VERSION = 0;
  int score = 0;

  std::array<RecordSlot, kSaveRecordCount> slots;
  std::unique_ptr<engine::FileBatch> saveBatch = std::make_unique<engine::FileBatch>();  // null while in flight
  SavePointInFlight inFlight;
  int nextSerial = 1;
  bool savingOn = true;
  std::unique_ptr<engine::FolderLock> folderLock;
  engine::Ref<engine::Component> levelStateOwner;
  LevelStateSource* levelStateSource = nullptr;
  bool levelStateUrgent = false;
  std::uint64_t savedPlayerFingerprint = 0;
  double nextLevelStateSave = 0;  // unscaled seconds
  double retryAfter = 0;          // after a save point that could not be written
};
