#include "game/data/game_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/instance_cache.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/files.h"
#include "engine/platform/persistent_data.h"
#include "game/data/record_copy.h"
#include "game/data/saturating.h"
#include "game/data/zolvane.h"

engine::Ref<GameData> GameData::_Instance;

namespace {

// Writes the changed records of the engine's data manager when the frame's changes are all made.
class RecordsAtFrameEnd final : public engine::EngineService {
 public:
  static constexpr bool kStepsAtFrameEnd = true;
  engine::Ref<GameData> data;
  void OnFrameEnd() override {
    if (GameData* manager = data.Get()) manager->WriteChangedRecords();
  }
};

constexpr const char* kFolderLockName = "blastyard.lock";

// Values a file may hold that no play reaches are brought into range; one log line per record
// names each one and what it became.
class RangeCheck {
 public:
  explicit RangeCheck(const char* key) : key_(key) {}
  ~RangeCheck() {
    if (!fixes_.empty())
      engine::Log::Warning("Data : LoadData : {}.json out of range: {}; brought into range", key_, fixes_);
  }
  void AtLeast(const char* name, int& value, int lowest) {
    if (value >= lowest) return;
    const std::string was = std::to_string(value);
    value = lowest;
    Fix(name, was, value);
  }
  void Volume(const char* name, float& value) {
    if (std::isfinite(value) && value >= 0 && value <= 1) return;
    const std::string was = fmt::format("{}", value);
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    Fix(name, was, value);
  }

 private:
  template <class T>
  void Fix(const char* name, const std::string& was, T now) {
    fixes_ += fmt::format("{}{} {} -> {}", fixes_.empty() ? "" : ", ", name, was, now);
  }
  const char* key_;
  std::string fixes_;
};

void BringIntoRange(UserData& user) {
  RangeCheck check(UserData::USER_DATA_KEY);
  check.AtLeast("level", user.level, 1);
  check.AtLeast("attempt", user.attempt, 0);
  check.Volume("soundVolume", user.soundVolume);
  check.Volume("musicVolume", user.musicVolume);
}

void BringIntoRange(PlayerData& player) {
  RangeCheck check(PlayerData::PLAYER_DATA_KEY);
  check.AtLeast("money", player.money, 0);
}

int SellPointMoney(const LevelJSON& level) {
  long long sum = 0;
  for (const ItemJSON& item : level.sellObject.items) sum += item.value;
  return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// The files of the three records as read at start-up: each record's file and its kept copy.
struct GameData::Reading {
  template <class T>
  using Files = std::array<std::optional<T>, 2>;  // the file, the kept copy

  std::tuple<Files<UserData>, Files<PlayerData>, Files<LevelData>> files;
  std::array<RecordStamps, kSaveRecordCount> stamps;
  std::array<bool, kSaveRecordCount> replaced{};  // no file, or a damaged one set aside
  SavePointChoice choice;

  template <class T>
  Files<T>& Of() {
    return std::get<Files<T>>(files);
  }
  template <class T>
  const Files<T>& Of() const {
    return std::get<Files<T>>(files);
  }
};

GameData* GameData::Instance() { return engine::FindCachedInstance(_Instance); }

void GameData::OnEnable() {
  engine::Log::Info("Data : OnEnable :");
  scene().engine().service<RecordsAtFrameEnd>().data = engine::Ref<GameData>(this);
  Init();
}

// Leaving, losing focus or quitting, nothing handed to the writer is left unwritten or unheard.
void GameData::OnDisable() { AwaitSavePoint(); }

void GameData::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) AwaitSavePoint();
}

void GameData::OnApplicationQuit() {
  WriteChangedRecords(/*urgent=*/true);
  AwaitSavePoint();
}

double GameData::Now() const { return scene().engine().time().unscaledTime; }

engine::FileWriter& GameData::Writer() const { return engine::FileWriter::Of(scene().engine()); }

void GameData::Init() {
  engine::Log::Info("Data : Init : Start");
  ClaimDataFolder();
  Zolvane::Init();
  LoadData();
  engine::Log::Info("Data : Init : End");
}

// One run at a time saves in a data folder; the temporary files of writes that a kill cut short
// are removed once the folder is this run's.
void GameData::ClaimDataFolder() {
  const std::filesystem::path folder = engine::PersistentDataPath();
  // Writes of an earlier manager of this engine finish before their temporary files could be taken for leftovers.
  Writer().WaitUntilIdle();
  folderLock = std::make_unique<engine::FolderLock>(folder, kFolderLockName);
  if (folderLock->status() == engine::FolderLock::Status::TakenByAnother) {
    TurnSavingOff("another run of the game is using this data folder");
    return;
  }
  if (!folderLock->held()) {
    TurnSavingOff("nothing can be written there (" + folderLock->reason() + ")");
    return;
  }
  const int removed =
      engine::RemoveLeftoverTemporaries(SettingsUtils::StorageFolder()) + engine::RemoveLeftoverTemporaries(folder);
  if (removed > 0) engine::Log::Info("Data : Init : removed {} temporary files of interrupted saves", removed);
}

void GameData::TurnSavingOff(const std::string& why) {
  if (savingOn) {
    engine::Log::Error("Data : Init : {} : {}; this run saves nothing", engine::PersistentDataPath().string(), why);
  }
  savingOn = false;
  engine::PersistentData::Of(scene().engine()).SetProgressUnsaved(true);
}

void GameData::LoadData() {
  engine::Log::Info("Data : LoadData : Start");
  Reading reading;
  LoadUserData(reading);
  LoadPlayerData(reading);
  LoadLevelData(reading);
  reading.choice = ChooseSavePoint(reading.stamps);
  nextSerial = reading.choice.nextSerial;
  if (!reading.choice.agreed) {
    engine::Log::Warning("Data : LoadData : the record files belong to no one save; taking them as they are");
  } else if (reading.choice.usePrevious != std::array<bool, kSaveRecordCount>{}) {
    engine::Log::Warning("Data : LoadData : the last save was cut short; loading the save before it");
  }
  TakeChosenRecords(reading);
  if (ClearUserData) {
    userData = UserData{};
    playerData = PlayerData{};
    levelData = LevelData{};
  }
  playerData.LoadValues();
  engine::Log::Info(
      "Data : LoadData : save point {} (user {}, player {}, level {}) : mission {}, location {}, attempt {}, money {}, "
      "at the sell point {}",
      reading.choice.serial, Slot(SaveRecord::User).serial, Slot(SaveRecord::Player).serial,
      Slot(SaveRecord::Level).serial, userData.level, userData.location, userData.attempt, playerData.money,
      SellPointMoney(levelData.level));
  savedPlayerFingerprint = PlayerFingerprint();
  // A record that had no file (or a damaged one) is written at once, as are all three when starting
  // over; the others stay as they are until something in them changes.
  std::array<bool, kSaveRecordCount> replace = reading.replaced;
  if (ClearUserData) replace = {true, true, true};
  if (savingOn && replace != std::array<bool, kSaveRecordCount>{} && !WriteSavePoint(replace, SaveWait::UntilWritten)) {
    engine::Log::Error("Data : LoadData : the records cannot be saved in {}; progress is not saved until they can",
                       SettingsUtils::StorageFolder().string());
  }
  engine::Log::Info("Data : LoadData : End");
}

// Missing file: a new record. Damaged file: kept aside, then a new record. A file that cannot be read
// at all: a new record in memory, and this run saves nothing. A readable file: its kept copy is read
// too, for the case that its save point was cut short.
template <class T>
void GameData::LoadRecord(std::string_view operation, const char* key, Reading& reading, SaveRecord record) {
  engine::Log::Info("Data : {} : Start", operation);
  RecordFile<T> file = Zolvane::GetUserData<T>(key);
  auto& files = reading.Of<T>();
  RecordStamps& stamps = reading.stamps[static_cast<int>(record)];
  switch (file.status) {
    case RecordFile<T>::Status::Missing: reading.replaced[static_cast<int>(record)] = true; break;
    case RecordFile<T>::Status::Unreadable:
      engine::Log::Error("Data : {} : {}.json cannot be read ({}); it stays as it is", operation, key, file.error);
      TurnSavingOff(std::string(key) + ".json cannot be read");
      break;
    case RecordFile<T>::Status::Damaged: {
      const auto aside = savingOn ? SettingsUtils::KeepAside(key) : std::nullopt;
      if (aside) {
        reading.replaced[static_cast<int>(record)] = true;
        engine::Log::Error("Data : {} : {}.json is damaged ({}); kept aside as {}; starting from a new record",
                           operation, key, file.error, aside->filename().string());
      } else {
        engine::Log::Error(
            "Data : {} : {}.json is damaged ({}) and could not be kept aside; using a new record in memory and "
            "leaving the file alone",
            operation, key, file.error);
      }
      break;
    }
    case RecordFile<T>::Status::Loaded:
      stamps.file = file.record->savePoint;
      files[0] = std::move(file.record);
      break;
  }
  // The kept copy is read even beside a missing or damaged file: the next save must pass its serial.
  if (file.status != RecordFile<T>::Status::Unreadable) {
    RecordFile<T> previous = SettingsUtils::LoadPrevious<T>(key);
    if (previous.status == RecordFile<T>::Status::Loaded) {
      stamps.previous = previous.record->savePoint;
      files[1] = std::move(previous.record);
    }
  }
  engine::Log::Info("Data : {} : End", operation);
}

void GameData::LoadUserData(Reading& reading) {
  LoadRecord<UserData>("LoadUserData", UserData::USER_DATA_KEY, reading, SaveRecord::User);
}

void GameData::LoadPlayerData(Reading& reading) {
  LoadRecord<PlayerData>("LoadPlayerData", PlayerData::PLAYER_DATA_KEY, reading, SaveRecord::Player);
}

void GameData::LoadLevelData(Reading& reading) {
  LoadRecord<LevelData>("LoadLevelData", LevelData::LEVEL_DATA_KEY, reading, SaveRecord::Level);
}

template <class T>
void GameData::TakeChosen(const Reading& reading, SaveRecord record, T& live) {
  const std::optional<T>& file = reading.Of<T>()[reading.choice.usePrevious[static_cast<int>(record)] ? 1 : 0];
  if (!file) return;
  CopyMembers(*file, live, T::kNotRestored);
  Slot(record).serial = file->savePoint.serial;
}

// The members that persist are copied in from the chosen file of each record; the rest keep the
// defaults of a new record.
void GameData::TakeChosenRecords(const Reading& reading) {
  for (int i = 0; i < kSaveRecordCount; ++i) slots[i] = RecordSlot{.whole = !reading.choice.usePrevious[i]};
  TakeChosen(reading, SaveRecord::User, userData);
  TakeChosen(reading, SaveRecord::Player, playerData);
  TakeChosen(reading, SaveRecord::Level, levelData);
  BringIntoRange(userData);
  BringIntoRange(playerData);
}

void GameData::SetLevelStateSource(const engine::Component& owner, LevelStateSource& source) {
  levelStateOwner = engine::Ref<engine::Component>(const_cast<engine::Component*>(&owner));
  levelStateSource = &source;
}

// Money and carried debris: what a level-state save must carry along.
std::uint64_t GameData::PlayerFingerprint() const {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](std::int64_t value) {
    hash = (hash ^ static_cast<std::uint64_t>(value)) * 1099511628211ull;
  };
  mix(playerData.money);
  for (const auto& [key, container] : playerData.GetValues()) mix(container->Game());
  return hash;
}

// The level record is refreshed from the live level, and the values snapshot taken, so the money,
// the carried debris and what lies in the level describe one moment.
bool GameData::CaptureLevelState() {
  LevelStateSource* source = levelStateOwner.Get() ? levelStateSource : nullptr;
  if (source && !source->CaptureLevelState()) return false;
  playerData.SaveValues();
  savedPlayerFingerprint = PlayerFingerprint();
  Slot(SaveRecord::Player).changed = true;
  Slot(SaveRecord::Level).changed = true;
  levelStateUrgent = false;
  nextLevelStateSave = Now() + kLevelStateSaveInterval;
  return true;
}

void GameData::SaveData() {
  const bool withLevelState = CaptureLevelState();
  engine::Log::Info("Data : SaveData");
  WriteSavePoint({true, withLevelState, withLevelState}, SaveWait::UntilWritten);
}

void GameData::SaveUserData() { Slot(SaveRecord::User).changed = true; }
void GameData::SavePlayerData() { Slot(SaveRecord::Player).changed = true; }
void GameData::SaveLevelData() { Slot(SaveRecord::Level).changed = true; }

bool GameData::LevelStateDue(bool urgent) const {
  const LevelStateSource* source = levelStateOwner.Get() ? levelStateSource : nullptr;
  const bool levelStateMoved = PlayerFingerprint() != savedPlayerFingerprint || (source && source->LevelStateChanged());
  return (levelStateMoved || Slot(SaveRecord::Player).changed || Slot(SaveRecord::Level).changed) &&
         (urgent || levelStateUrgent || Now() >= nextLevelStateSave);
}

bool GameData::SavePointDue(bool urgent) const {
  return Now() >= retryAfter && (Slot(SaveRecord::User).changed || LevelStateDue(urgent));
}

void GameData::WriteChangedRecords(bool urgent) {
  if (!savingOn) return;
  PollSavePoint();
  if (!SavePointDue(urgent)) return;
  // The save point still being written decides what this one stamps and keeps: it is taken in first.
  if (inFlight.ticket != 0) {
    AwaitSavePoint();
    if (!SavePointDue(urgent)) return;
  }
  // A mission change and the end of the run go on only once their save is on disk.
  const SaveWait wait = urgent || levelStateUrgent ? SaveWait::UntilWritten : SaveWait::HandOver;
  const bool withLevelState = LevelStateDue(urgent) && CaptureLevelState();
  if (!withLevelState && !Slot(SaveRecord::User).changed) return;
  WriteSavePoint({Slot(SaveRecord::User).changed, withLevelState, withLevelState}, wait);
}

template <class T>
void GameData::AddRecord(const char* key, T& record, SaveRecord which, const SavePointJSON& point) {
  RecordSlot& slot = Slot(which);
  std::size_t& steps = inFlight.steps[static_cast<int>(which)];
  inFlight.wasChanged[static_cast<int>(which)] = slot.changed;
  record.savePoint = point;
  // The file becomes the kept copy only while it belongs to a whole save point; else the copy
  // already holds the record of the last whole one and stays.
  if (slot.whole) {
    SettingsUtils::KeepPrevious(*saveBatch, key);
    ++steps;
  }
  Zolvane::SaveUserData(*saveBatch, key, record);
  ++steps;
  slot.changed = false;  // what changes from now on goes into the next save point
}

bool GameData::WriteSavePoint(const std::array<bool, kSaveRecordCount>& records, SaveWait wait) {
  if (!savingOn) return false;
  AwaitSavePoint();
  SavePointJSON point;
  point.serial = nextSerial;
  if (nextSerial < std::numeric_limits<int>::max()) ++nextSerial;
  for (const SaveRecord record : {SaveRecord::User, SaveRecord::Player, SaveRecord::Level}) {
    SerialOf(point, record) = records[static_cast<int>(record)] ? point.serial : Slot(record).serial;
  }
  engine::Log::Info(
      "Data : SaveData : save point {} : mission {}, location {}, attempt {}, money {}, at the sell point {}",
      point.serial, userData.level, userData.location, userData.attempt, playerData.money,
      SellPointMoney(levelData.level));
  userData.dataVersion = USER_DATA_VERSION;
  playerData.dataVersion = PLAYER_DATA_VERSION;
  levelData.dataVersion = LEVEL_DATA_VERSION;
  saveBatch->Clear();
  inFlight = {.serial = point.serial, .retryAfter = Now() + kLevelStateSaveInterval};
  if (records[0]) AddRecord(UserData::USER_DATA_KEY, userData, SaveRecord::User, point);
  if (records[1]) AddRecord(PlayerData::PLAYER_DATA_KEY, playerData, SaveRecord::Player, point);
  if (records[2]) AddRecord(LevelData::LEVEL_DATA_KEY, levelData, SaveRecord::Level, point);
  inFlight.ticket = Writer().Submit(std::move(saveBatch));
  return wait == SaveWait::HandOver || AwaitSavePoint();
}

void GameData::PollSavePoint() {
  if (inFlight.ticket == 0) return;
  if (std::unique_ptr<engine::FileBatch> batch = Writer().TakeBack(inFlight.ticket)) {
    TakeSavePointOutcome(*batch);
    saveBatch = std::move(batch);
  }
}

bool GameData::AwaitSavePoint() {
  if (inFlight.ticket == 0) return true;
  saveBatch = Writer().WaitAndTakeBack(inFlight.ticket);
  return TakeSavePointOutcome(*saveBatch);
}

// The records are written in order and the writer stops at the first step that fails: those
// before it are on disk, it and those after it are still to be written.
bool GameData::TakeSavePointOutcome(const engine::FileBatch& batch) {
  std::size_t stepsLeft = batch.stepsDone();
  bool whole = true;
  for (int i = 0; i < kSaveRecordCount; ++i) {
    const std::size_t steps = inFlight.steps[i];
    if (steps == 0) continue;
    if (whole && stepsLeft >= steps) {
      stepsLeft -= steps;
      slots[i].whole = false;
      slots[i].serial = inFlight.serial;
    } else {
      whole = false;
      slots[i].changed = slots[i].changed || inFlight.wasChanged[i];
    }
  }
  engine::PersistentData& persistent = engine::PersistentData::Of(scene().engine());
  if (whole) {
    for (RecordSlot& slot : slots) slot.whole = true;
    retryAfter = 0;
  } else {
    if (!persistent.progressUnsaved()) {
      engine::Log::Error("Data : SaveData : save point {} could not be written; the save before it stays, trying again",
                         inFlight.serial);
    }
    retryAfter = inFlight.retryAfter;
  }
  persistent.SetProgressUnsaved(!whole);
  inFlight = {};
  return whole;
}

// Works on the record in memory and calls no save here; the same holds for RemoveStateValues.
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
  const int change = SaturatingAdd(value, -std::max(playerData.money, -std::numeric_limits<int>::max()));
  playerData.money = value;
  if (OnMoneyChanged) OnMoneyChanged(value, change);
}

void GameData::ModifyMoney(int value) { SetMoney(std::max(0, SaturatingAdd(playerData.money, value))); }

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
