#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/persistent_data.h"
#include "game/data/game_data.h"
#include "game/data/record_json.h"
#include "game/data/unix_clock.h"
#include "tests/game/data/data_folder_fixture.h"

namespace {
namespace fs = std::filesystem;

class GameDataTest : public blastyard::testing::DataFolderTest {
 protected:
  // The clock source is shared by the whole process, so a time set in one test would otherwise
  // carry over into the next.
  ~GameDataTest() override { UnixClock::SetSource(nullptr); }

  // Enabling the manager loads the records, as when the game scene starts.
  GameData& StartManager(bool clearUserData = false) {
    engine::GameObject& object = scene().CreateObject("Data");
    // Adding the component to an active object would enable it at once, and the records would be
    // loaded before ClearUserData is set.
    object.SetActive(false);
    GameData& data = object.AddComponent<GameData>();
    data.ClearUserData = clearUserData;
    object.SetActive(true);
    return data;
  }

  std::vector<std::string> KeptAside() const {
    std::vector<std::string> names;
    // The data folder must exist by now, as the iterator throws when it cannot open it; the tests
    // call this after the manager has started.
    for (const auto& entry : fs::directory_iterator(folder / "data")) {
      const std::string name = entry.path().filename().string();
      if (name.find(".corrupt-") != std::string::npos) names.push_back(name);
    }
    // A directory is listed in no particular order, so the names are sorted to compare them with a
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }

  // A record file as it would read without its save-point stamp.
  template <class T>
  std::string Unstamped(const std::string& key) {
    auto parsed = ParseRecord<T>(Read(key));
    if (!parsed.record) return "<damaged>";
    parsed.record->savePoint = {};
    return ToJson(*parsed.record);
  }
  int SavePointsWritten() const { return static_cast<int>(engine::Log::Count("Data : SaveData : save point")); }

  // Built from default records instead of literal text, so a new member or a changed default does
  // not break the comparisons.
  const std::string defaultUser = ToJson(UserData{});
  const std::string defaultPlayer = ToJson(PlayerData{});
  const std::string defaultLevel = ToJson(LevelData{});
};

TEST_F(GameDataTest, FirstStartCreatesTheFolderAndAllThreeRecordsWithDefaults) {
  StartManager();
  EXPECT_EQ(Unstamped<UserData>("USER_DATA"), defaultUser);
  EXPECT_EQ(Unstamped<PlayerData>("PLAYER_DATA"), defaultPlayer);
  EXPECT_EQ(Unstamped<LevelData>("LEVEL_DATA"), defaultLevel);
  EXPECT_EQ(SavePointsWritten(), 1);  // the three new records as one save

  std::vector<std::string> expected = {
      "Data : OnEnable :",           "Data : Init : Start",           "Data : LoadData : Start",
      "Data : LoadUserData : Start", "Data : LoadPlayerData : Start", "Data : LoadLevelData : Start",
      "PlayerData : LoadValues :",   "Data : LoadData : End",         "Data : Init : End"};
  std::vector<std::string> seen;
  for (const auto& line : engine::Log::History()) {
    if (std::find(expected.begin(), expected.end(), line.text) != expected.end() &&
        std::find(seen.begin(), seen.end(), line.text) == seen.end()) {
      seen.push_back(line.text);
    }
  }
  EXPECT_EQ(seen, expected);
}

TEST_F(GameDataTest, StoredMembersSurviveARestartAndTheRestAreReset) {
  Write("USER_DATA", R"({"dataVersion":3,"level":6,"location":2,"questionIndex":5,"attempt":2,"sound":false,)"
                     R"("soundVolume":0.5,"levelStartTime":"1766470000","future":{"a":1}})");
  GameData& data = StartManager();
  EXPECT_EQ(data.Level(), 6);
  EXPECT_EQ(data.Location(), 2);
  EXPECT_EQ(data.Attempt(), 2);
  EXPECT_FALSE(data.Sound());
  EXPECT_TRUE(data.Vibration());  // missing in the file
  EXPECT_EQ(data.SoundVolume(), 0.5f);
  EXPECT_EQ(data.LevelStartTime(), "1766470000");
  data.SetAttempt(3);
  Frames(1);
  const auto rewritten = ParseRecord<UserData>(Read("USER_DATA"));
  ASSERT_TRUE(rewritten.record);
  EXPECT_EQ(rewritten.record->dataVersion, 0);
  EXPECT_EQ(rewritten.record->questionIndex, 0);
  EXPECT_EQ(Read("USER_DATA").find("future"), std::string::npos);
}

TEST_F(GameDataTest, PlayerFileKeepsMoneyUpgradesAndValuesButResetsCarriedFields) {
  Write("PLAYER_DATA", R"({"money":250,"health":9,"moveSpeedLevel":3,"collectorGrade":1,"valuesData":{"values":[)"
                       R"({"key":"Wood","container":{"savedGame":4,"savedLevel":6,"savedTotal":8,"savedShop":1}},)"
                       R"({"key":"Wood","container":{"savedGame":9}}]}})");
  GameData& data = StartManager();
  EXPECT_EQ(data.Money(), 250);
  EXPECT_EQ(data.MoveSpeedLevel(), 3);
  EXPECT_EQ(data.CollectorGrade(), 1);
  EXPECT_EQ(data.GetValue("Wood").Game(), 4);
  EXPECT_EQ(data.GetValue("Wood").Total(), 8);
  data.SetMoveSpeedLevel(4);
  Frames(1);
  EXPECT_EQ(ParseRecord<PlayerData>(Read("PLAYER_DATA")).record->health, -1);
}

// PrintTo makes GoogleTest show the case's name instead of its raw text, which may hold
// unprintable bytes. The text is turned into a string up to its first zero byte, so a case cannot
// contain one.
struct Damage {
  friend void PrintTo(const Damage& c, std::ostream* out) { *out << c.name; }
  const char* name;
  const char* text;
};

class DamagedPlayerFile : public GameDataTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPlayerFile, IsKeptAsideAndReplacedWhileTheOtherFilesStayByteIdentical) {
  UnixClock::SetSource([] { return std::int64_t{1766470000}; });
  const std::string user = R"({"dataVersion":0,"level":4,"location":2,"questionIndex":0,"questionIndexObstacle":0,)"
                           R"("bestScore":0,"attempt":1,"sound":true,"music":false,"soundVolume":1.0,"musicVolume":)"
                           R"(0.25,"vibration":true,"levelStartTime":"","tutorialStartTime":""})";
  LevelData savedLevel;
  savedLevel.tutorial = 5;
  savedLevel.level.id = "level_4";
  const std::string level = ToJson(savedLevel);
  Write("USER_DATA", user);
  Write("PLAYER_DATA", GetParam().text);
  Write("LEVEL_DATA", level);

  GameData& data = StartManager();

  EXPECT_EQ(Read("USER_DATA"), user);
  EXPECT_EQ(Read("LEVEL_DATA"), level);
  EXPECT_EQ(Unstamped<PlayerData>("PLAYER_DATA"), defaultPlayer);
  EXPECT_EQ(KeptAside(), std::vector<std::string>{"PLAYER_DATA.corrupt-1766470000.json"});
  EXPECT_EQ(engine::ReadFile(folder / "data" / "PLAYER_DATA.corrupt-1766470000.json").value(), GetParam().text);
  EXPECT_TRUE(engine::Log::Contains("PLAYER_DATA.json is damaged"));
  EXPECT_EQ(data.Level(), 4);
  EXPECT_EQ(data.Tutorial(), 5);
  EXPECT_EQ(data.Money(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPlayerFile,
    ::testing::Values(Damage{"Truncated", R"({"money":120,"moveSpeed)"}, Damage{"Empty", ""},
                      Damage{"NotAnObject", R"("money")"}, Damage{"WrongTypedMember", R"({"money":"120"})"},
                      Damage{"WrongTypedNestedMember", R"({"money":5,"valuesData":{"values":[{"key":3}]}})"},
                      Damage{"Binary", "\x01\xff\xfe{"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDataTest, AnEarlierKeptAsideFileIsNeverOverwritten) {
  UnixClock::SetSource([] { return std::int64_t{1766470000}; });
  Write("USER_DATA", "first damage");
  StartManager();
  scene().Destroy(*scene().Find("Data"));
  Frames(1);
  Write("USER_DATA", "second damage");
  StartManager();
  EXPECT_EQ(KeptAside(),
            (std::vector<std::string>{"USER_DATA.corrupt-1766470000-1.json", "USER_DATA.corrupt-1766470000.json"}));
  EXPECT_EQ(engine::ReadFile(folder / "data" / "USER_DATA.corrupt-1766470000.json").value(), "first damage");
  EXPECT_EQ(engine::ReadFile(folder / "data" / "USER_DATA.corrupt-1766470000-1.json").value(), "second damage");
}

TEST_F(GameDataTest, AWriteInterruptedBeforeItsRenameLeavesTheOldRecordAndItsTemporaryIsRemoved) {
  UserData saved;
  saved.level = 9;
  Write("USER_DATA", ToJson(saved));
  // What a crash between writing the temporary file and renaming it leaves behind.
  const fs::path temporary = folder / "data" / "USER_DATA.json.tmp-4242-0";
  ASSERT_TRUE(engine::AppendLine(temporary, R"({"level":10,"loca)"));
  GameData& data = StartManager();
  EXPECT_EQ(data.Level(), 9);
  EXPECT_TRUE(KeptAside().empty());
  EXPECT_FALSE(fs::exists(temporary));
}

// The money picked up from the sell point is in the player file while the level file still holds
// the pile it came from: the save before, where the pile was not yet picked up, is loaded.
TEST_F(GameDataTest, ASaveCutShortBetweenThePlayerAndTheLevelRecordLoadsTheSaveBefore) {
  LevelJSON pile;
  pile.id = "level_1";
  pile.sellObject.items = {{.type = 1, .value = 30}};
  {
    GameData& data = StartManager();
    data.SetMoney(50);
    data.SetLevelJson(pile);
    data.SaveData();
    data.SetMoney(80);  // the pile picked up
    data.SetLevelJson(LevelJSON{.id = "level_1"});
    data.SaveData();
    scene().Destroy(data.gameObject());
    Frames(1);
  }
  // The kill came after the player record of the last save: its level file is still the one before.
  fs::copy_file(folder / "data" / "LEVEL_DATA.previous.json", DataFile("LEVEL_DATA"),
                fs::copy_options::overwrite_existing);
  GameData& again = StartManager();
  EXPECT_EQ(again.Money(), 50);
  ASSERT_EQ(again.LevelJson().sellObject.items.size(), 1u);
  EXPECT_EQ(again.LevelJson().sellObject.items[0].value, 30);
  EXPECT_TRUE(engine::Log::Contains("the last save was cut short"));
}

struct Unreadable {
  friend void PrintTo(const Unreadable& c, std::ostream* out) { *out << c.name; }
  const char* name;
  void (*make)(const fs::path& record);
  const char* reason;
};

class UnreadableLevelFile : public GameDataTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableLevelFile, IsNeverReplacedAndTheRunSavesNothing) {
  UserData user;
  user.level = 4;
  PlayerData player;
  player.money = 383;
  Write("USER_DATA", ToJson(user));
  Write("PLAYER_DATA", ToJson(player));
  fs::create_directories(folder / "data");
  GetParam().make(DataFile("LEVEL_DATA"));
  GameData& data = StartManager();
  EXPECT_EQ(data.Level(), 4);
  EXPECT_EQ(data.Money(), 383);
  EXPECT_FALSE(data.savingAllowed());
  EXPECT_TRUE(engine::Log::Contains(std::string("LEVEL_DATA.json cannot be read (") + GetParam().reason));
  data.SetLevel(5);
  data.SetMoney(0);
  data.SaveData();
  Frames(2);
  EXPECT_EQ(Read("USER_DATA"), ToJson(user));
  EXPECT_EQ(Read("PLAYER_DATA"), ToJson(player));
  EXPECT_TRUE(KeptAside().empty());
  EXPECT_TRUE(engine::PersistentData::Of(engine).progressUnsaved());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableLevelFile,
    ::testing::Values(
        Unreadable{"AFolderInItsPlace", [](const fs::path& record) { fs::create_directories(record); }, "a folder"},
        Unreadable{"ALinkToADevice", [](const fs::path& record) { fs::create_symlink("/dev/zero", record); },
                   "not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDataTest, ASecondRunOnTheSameFolderSaysSoAndSavesNothing) {
  GameData& first = StartManager();
  Frames(1);
  const std::string user = Read("USER_DATA");
  engine::GameObject& other = scene().CreateObject("Second run");
  other.SetActive(false);
  GameData& second = other.AddComponent<GameData>();
  other.SetActive(true);
  EXPECT_FALSE(second.savingAllowed());
  EXPECT_TRUE(engine::Log::Contains("another run of the game is using this data folder"));
  second.SetLevel(7);
  second.SaveData();
  Frames(1);
  EXPECT_EQ(Read("USER_DATA"), user);
  EXPECT_TRUE(first.savingAllowed());
}

TEST_F(GameDataTest, ARecordLinkedElsewhereIsWrittenThroughTheLink) {
  const fs::path target = folder / "elsewhere" / "user.json";
  UserData user;
  user.level = 3;
  ASSERT_TRUE(engine::WriteFileAtomic(target, ToJson(user)));
  fs::create_directories(folder / "data");
  fs::create_symlink(target, DataFile("USER_DATA"));
  GameData& data = StartManager();
  EXPECT_EQ(data.Level(), 3);
  data.SetLevel(4);
  Frames(1);
  WritesDone();
  EXPECT_TRUE(fs::is_symlink(DataFile("USER_DATA")));
  EXPECT_EQ(ParseRecord<UserData>(engine::ReadFile(target).value_or("")).record->level, 4);
}

TEST_F(GameDataTest, ValuesNoPlayReachesAreLoggedOnceAndBroughtIntoRange) {
  Write("USER_DATA", R"({"level":-2,"attempt":-1,"soundVolume":7,"musicVolume":-0.5})");
  Write("PLAYER_DATA", R"({"money":-40})");
  GameData& data = StartManager();
  EXPECT_EQ(data.Level(), 1);
  EXPECT_EQ(data.Attempt(), 0);
  EXPECT_EQ(data.SoundVolume(), 1.0f);
  EXPECT_EQ(data.MusicVolume(), 0.0f);
  EXPECT_EQ(data.Money(), 0);
  EXPECT_EQ(engine::Log::Count("USER_DATA.json out of range"), 1u);
  EXPECT_EQ(engine::Log::Count("PLAYER_DATA.json out of range"), 1u);
}

TEST_F(GameDataTest, AFailingWriteKeepsTheRecordsInMemoryWithoutRetryingForever) {
  // A plain file where the data folder should be: no record can be read or written.
  fs::create_directories(folder);
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "data", "not a folder"));
  GameData& data = StartManager();
  EXPECT_EQ(data.Level(), 1);
  EXPECT_EQ(data.Money(), 0);
  // A missing file is normally read again after it is written, but here the write fails, so a
  // single load shows that there is no second attempt.
  EXPECT_EQ(engine::Log::Count("Data : LoadLevelData : Start"), 1u);
  EXPECT_TRUE(engine::Log::Contains("Files : WriteFileAtomic : cannot create"));
  data.SetTutorial(2);  // still fails, still harmless
  EXPECT_EQ(data.Tutorial(), 2);
  EXPECT_EQ(engine::ReadFile(folder / "data").value(), "not a folder");
}

TEST_F(GameDataTest, ClearUserDataStartsOverAtMissionOneWithNothing) {
  Write("USER_DATA", R"({"level":8,"location":3})");
  Write("PLAYER_DATA", R"({"money":900,"explosiveLevel":2})");
  Write("LEVEL_DATA", R"({"tutorial":9,"level":{"id":"level_8"}})");
  GameData& data = StartManager(/*clearUserData=*/true);
  EXPECT_EQ(data.Level(), 1);
  EXPECT_EQ(data.Money(), 0);
  EXPECT_EQ(data.Tutorial(), 0);
  EXPECT_EQ(Unstamped<UserData>("USER_DATA"), defaultUser);
  EXPECT_EQ(Unstamped<PlayerData>("PLAYER_DATA"), defaultPlayer);
  EXPECT_EQ(Unstamped<LevelData>("LEVEL_DATA"), defaultLevel);
}

TEST_F(GameDataTest, SettersMarkTheirRecordAndTheEndOfTheFrameWritesEachOnce) {
  GameData& data = StartManager();
  const int atStart = SavePointsWritten();
  // A mission change sets three members of the user record: one write, all three in it.
  data.SetLevel(5);
  data.SetLocation(5);
  data.SetAttempt(0);
  data.SetTutorial(3);
  EXPECT_EQ(ParseRecord<UserData>(Read("USER_DATA")).record->level, 1);
  Frames(1);
  EXPECT_EQ(SavePointsWritten(), atStart + 1);
  const auto user = ParseRecord<UserData>(Read("USER_DATA")).record;
  EXPECT_EQ(std::tie(user->level, user->location, user->attempt), std::make_tuple(5, 5, 0));
  EXPECT_EQ(ParseRecord<LevelData>(Read("LEVEL_DATA")).record->tutorial, 3);
  Frames(3);
  EXPECT_EQ(SavePointsWritten(), atStart + 1);  // nothing changed since

  // Money goes with the level's state, at most once a second while it changes.
  data.SetMoney(75);
  Frames(1);
  EXPECT_EQ(ParseRecord<PlayerData>(Read("PLAYER_DATA")).record->money, 0);
  Frames(60);
  EXPECT_EQ(ParseRecord<PlayerData>(Read("PLAYER_DATA")).record->money, 75);
  data.SetScore(12);
  Frames(1);
  EXPECT_EQ(Read("USER_DATA").find("12"), std::string::npos);
}

TEST_F(GameDataTest, SaveDataSnapshotsTheValuesSoCarriedDebrisSurvivesARestart) {
  {
    GameData& data = StartManager();
    data.GetValue("Stone").Game(2);
    data.GetValue("Wood").Game(5);
    data.SaveData();
    data.SaveData();
    EXPECT_TRUE(engine::Log::Contains("Data : SaveData"));
    scene().Destroy(data.gameObject());
    Frames(1);
  }
  GameData& again = StartManager();
  EXPECT_EQ(again.GetTotalValues(), 7);
  EXPECT_EQ(again.GetTopValue().first, "Stone");
  EXPECT_EQ(ParseRecord<PlayerData>(Read("PLAYER_DATA")).record->valuesData.values.size(), 2u);
}

// The end of a frame hands the save point over and goes on; how it ended is heard a frame later.
TEST_F(GameDataTest, ASaveThatFailsWhileTheFrameGoesOnIsReportedAndTriedAgainAfterItsInterval) {
  GameData& data = StartManager();
  WritesDone();
  // A folder where the user record's file is: writing it fails, whatever the run's rights.
  fs::remove(DataFile("USER_DATA"));
  fs::create_directories(DataFile("USER_DATA") / "inside");
  data.SetLevel(3);
  Frames(1);
  WritesDone();
  Frames(1);
  EXPECT_TRUE(engine::PersistentData::Of(engine).progressUnsaved());
  EXPECT_EQ(engine::Log::Count("could not be written; the save before it stays"), 1u);
  fs::remove_all(DataFile("USER_DATA"));
  Frames(30);
  EXPECT_EQ(Read("USER_DATA"), "<missing>") << "tried again before its interval";
  Frames(40);
  const auto retried = ParseRecord<UserData>(Read("USER_DATA"));
  ASSERT_TRUE(retried.record) << "not tried again";
  EXPECT_EQ(retried.record->level, 3);
  Frames(1);
  EXPECT_FALSE(engine::PersistentData::Of(engine).progressUnsaved());
}

struct AtOnce {
  friend void PrintTo(const AtOnce& c, std::ostream* out) { *out << c.name; }
  const char* name;
  void (*save)(engine::Engine& engine, GameData& data);  // after money 5 and mission 2 are set
};

class SavedAtOnce : public GameDataTest, public ::testing::WithParamInterface<AtOnce> {};

// Read straight from the files, not waiting for the writer: these saves are on disk when they return.
TEST_P(SavedAtOnce, IsOnDiskWhenItReturns) {
  GameData& data = StartManager();
  data.SetMoney(5);
  data.SetLevel(2);
  GetParam().save(engine, data);
  const auto player = ParseRecord<PlayerData>(engine::ReadFile(DataFile("PLAYER_DATA")).value_or(""));
  const auto user = ParseRecord<UserData>(engine::ReadFile(DataFile("USER_DATA")).value_or(""));
  ASSERT_TRUE(player.record && user.record);
  EXPECT_EQ(player.record->money, 5);
  EXPECT_EQ(user.record->level, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedAtOnce,
    ::testing::Values(AtOnce{"MissionChange",
                             [](engine::Engine& engine, GameData& data) {
                               data.RequestLevelStateSave();
                               engine.Step(1.0f / 60);
                             }},
                      // The frame's end hands the save over; ending the run or losing focus waits for it.
                      AtOnce{"EndOfTheRun",
                             [](engine::Engine& engine, GameData&) {
                               engine.Step(1.0f / 60);
                               engine.Quit();
                             }},
                      AtOnce{"FocusLoss",
                             [](engine::Engine& engine, GameData&) {
                               engine.Step(1.0f / 60);
                               engine.SetApplicationFocus(false);
                             }},
                      AtOnce{"SaveData", [](engine::Engine&, GameData& data) { data.SaveData(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDataTest, InstanceFindsTheManagerInTheScene) {
  // With no manager in the scene the lookup gives null and does not create one, so callers outside
  // the game scene have to expect that.
  EXPECT_EQ(GameData::Instance(), nullptr);
  GameData& data = StartManager();
  EXPECT_EQ(GameData::Instance(), &data);
}

}  // namespace
