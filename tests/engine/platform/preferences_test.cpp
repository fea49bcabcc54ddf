#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/persistent_data.h"
#include "engine/platform/preferences.h"
#include "tests/engine/test_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
 protected:
  PreferencesTest() : folder(testing::TestFolderPath("prefs")), file(folder / "prefs.json") {
    Log::SetEcho(false);
    Log::ClearHistory();
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~PreferencesTest() override { fs::remove_all(folder); }

  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting lets tests compare whole lists and index
    // into them.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder;
  fs::path file;
};

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFileOnlyOnceFlushed) {
  {
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetString("name", "nobody"), "nobody");
    EXPECT_EQ(prefs.GetInt("level", 7), 7);
    prefs.SetString("name", "Ada \"the\" builder");
    prefs.SetInt("level", -12);
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
    EXPECT_FALSE(fs::exists(file));  // written when flushed, not before
    ASSERT_TRUE(prefs.Flush());
    EXPECT_FALSE(prefs.hasUnsavedChanges());
  }
  Preferences again(file);
  EXPECT_EQ(again.GetString("name"), "Ada \"the\" builder");
  EXPECT_EQ(again.GetInt("level"), -12);
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"prefs.json"});  // no temporary left behind
}

TEST_F(PreferencesTest, WrongKindOfValueGivesTheFallbackAndIsKeptOnSave) {
  // Each entry is wrong in its own way: a number where a string is asked for, a string where an
  // int is, and 99999999999, which is beyond the 2147483647 a 32-bit int can hold.
  ASSERT_TRUE(WriteFileAtomic(file, R"({"name": 5, "level": "high", "big": 99999999999, "volume": 0.5})"));
  Preferences prefs(file);
  EXPECT_EQ(prefs.GetString("name", "x"), "x");
  EXPECT_EQ(prefs.GetInt("level", 3), 3);
  EXPECT_EQ(prefs.GetInt("big", 4), 4);
  EXPECT_TRUE(Log::Contains("\"level\" holds"));
  prefs.SetInt("level", 2);
  ASSERT_TRUE(prefs.Flush());
  // Parsed as plain JSON, because GetInt would answer with the fallback for "big" and hide whether
  // the value survived.
  const auto saved = nlohmann::json::parse(ReadFile(file).value());
  EXPECT_EQ(saved["level"], 2);
  EXPECT_EQ(saved["volume"], 0.5);  // what this store does not understand is not thrown away
  EXPECT_EQ(saved["big"], 99999999999);
}

TEST_F(PreferencesTest, DamagedFileIsReadAsEmptyAndSetAsideBeforeTheNextSave) {
  // The first text is cut off and does not parse; the second is valid JSON, but an array rather
  // than an object. Both must count as damage.
  for (const char* damaged : {"{\"name\": \"Ada\"", "[1, 2, 3]"}) {
    fs::remove_all(folder);
    ASSERT_TRUE(WriteFileAtomic(file, damaged));
    Log::ClearHistory();
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("name")) << damaged;
    EXPECT_TRUE(Log::Contains("prefs.json is damaged")) << damaged;
    ASSERT_TRUE(prefs.Flush());  // nothing new: the damaged file stays where it is
    EXPECT_EQ(ReadFile(file).value(), damaged);

    prefs.SetInt("level", 1);
    ASSERT_TRUE(prefs.Flush());
    const auto names = FilesInFolder();
    ASSERT_EQ(names.size(), 2u) << damaged;
    // The sorted list puts the kept copy first, since "prefs.c" comes before "prefs.j".
    EXPECT_TRUE(names[0].starts_with("prefs.corrupt-") && names[0].ends_with(".json")) << names[0];
    EXPECT_EQ(ReadFile(folder / names[0]).value(), damaged);
    EXPECT_EQ(Preferences(file).GetInt("level"), 1);

    prefs.SetInt("level", 2);  // later saves replace the fresh file, not the kept one
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(FilesInFolder().size(), 2u);
  }
}

// Something there that cannot be read is not a damaged store: it is never set aside or replaced.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsLeftAsItIsAndNeverWritten) {
  const struct {
    const char* name;
    void (*make)(const fs::path&);
  } cases[] = {{"a link to a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
               {"a folder", [](const fs::path& at) { fs::create_directories(at); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file);
    c.make(file);
    Preferences prefs(file);
    prefs.SetString("name", "Ada");
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"prefs.json"});
    EXPECT_TRUE(Log::Contains("cannot be read"));
  }
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)) || fs::is_directory(file));
}

TEST_F(PreferencesTest, FailedWriteKeepsTheValuesUnsavedForTheNextFlush) {
  // An ordinary file sits where the store needs a directory, so creating prefs.json below it must
  // fail. Removing the blocker lets the same store succeed, which shows that Flush creates the
  // missing folder and still holds the value.
  const fs::path blocker = folder / "blocker";
  ASSERT_TRUE(WriteFileAtomic(blocker, "a file where the folder should be"));
  Preferences prefs(blocker / "prefs.json");
  prefs.SetString("name", "Ada");
  EXPECT_FALSE(prefs.Flush());
  EXPECT_TRUE(prefs.hasUnsavedChanges());
  fs::remove(blocker);
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(Preferences(blocker / "prefs.json").GetString("name"), "Ada");
}

TEST_F(PreferencesTest, SharedStoreFollowsThePersistentFolder) {
  const fs::path first = folder / "first";
  const fs::path second = folder / "second";
  SetPersistentDataPath(first);
  Preferences::Shared().SetInt("coins", 10);
  EXPECT_EQ(Preferences::Shared().file(), first / "prefs.json");
  SetPersistentDataPath(second);
  EXPECT_FALSE(Preferences::Shared().HasKey("coins"));
  // Nothing here calls Flush, so the value can only be on disk because switching the folder saved
  // it.
  EXPECT_EQ(Preferences(first / "prefs.json").GetInt("coins"), 10);  // unsaved values went to the old folder
  SetPersistentDataPath({});
}

TEST_F(PreferencesTest, EachEngineKeepsItsOwnFolderAndStore) {
  SetPersistentDataPath(folder / "first");
  auto first = std::make_unique<Engine>();  // takes the run's folder
  Preferences::Shared().SetInt("coins", 10);
  // From here the facade functions act on the second engine, so the next path change must leave
  // the first engine's folder and coins alone. Destroying the second engine makes the first
  // current again.
  auto second = std::make_unique<Engine>();  // the current one now
  SetPersistentDataPath(folder / "second");
  EXPECT_EQ(PersistentData::Of(*first).path(), folder / "first");
  EXPECT_EQ(PersistentDataPath(), folder / "second");
  EXPECT_FALSE(Preferences::Shared().HasKey("coins"));
  EXPECT_EQ(PersistentData::Of(*first).preferences().GetInt("coins"), 10);
  second.reset();
  EXPECT_EQ(PersistentDataPath(), folder / "first");
  EXPECT_EQ(Preferences::Shared().GetInt("coins"), 10);
  SetPersistentDataPath({});
}

}  // namespace
}  // namespace engine
