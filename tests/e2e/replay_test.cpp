// Recording a session with --record and playing it again with --replay, through the real binary,
// headless: the replay starts from the recorded save files in a scratch folder and ends in the
// same save files, byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/files.h"
#include "tests/e2e/scratch_folder_test.h"

namespace {
namespace fs = std::filesystem;

class Replay : public blastyard::testing::ScratchFolderTest {
 protected:
  Replay() : ScratchFolderTest("replay") {}

  // Runs the game headless; its exit code. The log is kept for Log().
  int Run(const std::string& arguments, const std::string& environment = "") const {
    const std::string command = environment + " '" BLASTYARD_BINARY "' --headless " + arguments + " > '" +
                                (folder / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() const { return engine::ReadFile(folder / "log.txt").value_or(""); }
  std::string In(const char* name) const { return "'" + (folder / name).string() + "'"; }

  // Mission 1 played by the bot from a half-played start: the first run leaves saved records
  // mid-mission, the second is recorded from them to the end of the mission.
  void RecordMission() {
    ASSERT_EQ(Run("--seed 5 --level 1 --autoplay 1 --frames 2400 --data-dir " + In("player")), 0) << Log();
    ASSERT_EQ(Run("--seed 5 --autoplay 1 --data-dir " + In("player") + " --record " + In("mission.replay")), 0)
        << Log();
    ASSERT_TRUE(Log().find("Autoplay : mission 1 completed") != std::string::npos) << Log();
  }
};

std::string Text(const fs::path& file) { return engine::ReadFile(file).value_or("<missing>"); }

TEST_F(Replay, ARecordedMissionReplaysToTheSameSaveFiles) {
  RecordMission();
  const std::string recording = Text(folder / "mission.replay");
  EXPECT_NE(recording.find("\nfile data/LEVEL_DATA.json "), std::string::npos) << "it starts from the saved level";

  ASSERT_EQ(Run("--replay " + In("mission.replay") + " --data-dir " + In("scratch")), 0) << Log();
  EXPECT_NE(Log().find("save files match the recorded run byte for byte"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("Autoplay :"), std::string::npos) << "the bot's moves come from the file, not the bot";
  for (const char* record : {"USER_DATA", "PLAYER_DATA", "LEVEL_DATA"}) {
    const fs::path file = fs::path("data") / (std::string(record) + ".json");
    EXPECT_EQ(Text(folder / "scratch" / file), Text(folder / "player" / file)) << record;
  }
}

TEST_F(Replay, NeverPlaysOverAFolderThatHoldsSaves) {
  RecordMission();
  const std::string before = Text(folder / "player/data/LEVEL_DATA.json");
  EXPECT_EQ(Run("--replay " + In("mission.replay") + " --data-dir " + In("player")), 1);
  EXPECT_NE(Log().find("is not empty; a replay plays on a data folder of its own"), std::string::npos) << Log();
  EXPECT_EQ(Text(folder / "player/data/LEVEL_DATA.json"), before);

  // Without a folder named, a fresh one is made; the player's own ($BLASTYARD_DATA_DIR) stays as it was.
  EXPECT_EQ(Run("--replay " + In("mission.replay") + " --frames 30", "BLASTYARD_DATA_DIR=" + In("player")), 0);
  const std::string log = Log();
  const auto at = log.find("on the scratch data folder ");
  ASSERT_NE(at, std::string::npos) << log;
  const fs::path scratch = log.substr(at + 27, log.find('\n', at) - at - 27);
  EXPECT_NE(scratch, folder / "player");
  EXPECT_TRUE(fs::is_regular_file(scratch / "data/LEVEL_DATA.json"));
  fs::remove_all(scratch);
}

TEST_F(Replay, ADamagedOrCutShortFileIsRefusedNamingTheLine) {
  RecordMission();
  const std::string recording = Text(folder / "mission.replay");
  const std::size_t half = recording.find('\n', recording.size() / 2);
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "cut.replay", recording.substr(0, half + 1)));
  const auto lines = std::count(recording.begin(), recording.begin() + static_cast<long>(half) + 1, '\n');
  EXPECT_EQ(Run("--replay " + In("cut.replay") + " --data-dir " + In("cut")), 1);
  EXPECT_NE(Log().find("cut.replay:" + std::to_string(lines) + ": the file stops before its \"end\" line"),
            std::string::npos)
      << Log();
  EXPECT_FALSE(fs::exists(folder / "cut")) << "nothing is written for a refused replay";

  std::string damaged = recording;
  damaged.replace(damaged.find("\nseed 5\n"), 8, "\nseed five\n");
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "damaged.replay", damaged));
  EXPECT_EQ(Run("--replay " + In("damaged.replay") + " --data-dir " + In("damaged")), 1);
  EXPECT_NE(Log().find("damaged.replay:3: \"five\" is not a seed; the replay is refused"), std::string::npos) << Log();
}

TEST_F(Replay, SaysAtOnceWhatKeepsItFromMatching) {
  RecordMission();
  const std::string recording = Text(folder / "mission.replay");
  struct Case {
    const char* name;
    std::string from, to;
    const char* warning;
  };
  const Case cases[] = {
      {"another build", "\nbuild ", "\nbuild other-", "recorded by build other-"},
      {"a missing level file", "\nasset levels/level_1.json ", "\nasset levels/level_99.json ",
       "levels/level_99.json is missing here; the replay cannot match the recorded run"},
      {"a changed level file", "\nasset levels/level_1.json ", "\nasset levels/level_1.json 0",
       "levels/level_1.json is not the one the run was recorded with"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string changed = recording;
    const auto at = changed.find(c.from);
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, c.from.size(), c.to);
    if (c.to.ends_with(" 0")) changed.erase(changed.find('\n', at + 1) - 1, 1);  // still 16 digits
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "changed.replay", changed));
    fs::remove_all(folder / "changed");
    Run("--replay " + In("changed.replay") + " --frames 10 --data-dir " + In("changed"));
    const std::string log = Log();
    EXPECT_NE(log.find(c.warning), std::string::npos) << log;
    EXPECT_LT(log.find(c.warning), log.find("on the scratch data folder")) << "said before the replay plays";
  }
}

}  // namespace
