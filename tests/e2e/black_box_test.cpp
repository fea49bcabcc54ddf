// The black box of window runs (under xvfb-run): F3 or a crash writes the last input to the data
// folder as a replay file, and that file plays.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/files.h"
#include "tests/e2e/scratch_folder_test.h"

namespace {
namespace fs = std::filesystem;

class BlackBox : public blastyard::testing::ScratchFolderTest {
 protected:
  BlackBox() : ScratchFolderTest("black-box") {}

  std::string Log() const { return engine::ReadFile(folder / "log.txt").value_or(""); }
  std::vector<fs::path> Boxes() const {
    std::vector<fs::path> boxes;
    for (const auto& entry : fs::directory_iterator(folder / "data")) {
      if (entry.path().filename().string().starts_with("blackbox-")) boxes.push_back(entry.path());
    }
    return boxes;
  }
  // Plays a black box headless; its exit code, the log in replay-log.txt.
  int Replay(const fs::path& box) const {
    const std::string command = "'" BLASTYARD_BINARY "' --headless --replay '" + box.string() + "' --data-dir '" +
                                (folder / "replayed").string() + "' > '" + (folder / "replay-log.txt").string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string ReplayLog() const { return engine::ReadFile(folder / "replay-log.txt").value_or(""); }
};

TEST_F(BlackBox, F3WritesTheInputSoFarAsAReplay) {
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "press.txt",
                                      "frame 5 pointer down 100 100\nframe 8 pointer up 100 100\n"
                                      "frame 30 key down F3\nframe 31 key up F3\n"));
  const std::string command = "'" BLASTYARD_BINARY "' --fixed-frames --frames 40 --data-dir '" +
                              (folder / "data").string() + "' --input-script '" + (folder / "press.txt").string() +
                              "' > '" + (folder / "log.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << Log();
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u) << Log();
  EXPECT_NE(Log().find("Black box : F3 was pressed; the last two minutes of input are in " + boxes[0].string()),
            std::string::npos)
      << Log();
  const std::string box = engine::ReadFile(boxes[0]).value_or("");
  EXPECT_NE(box.find("\nframe 5 mouse down 100 100\n"), std::string::npos) << box;
  // The window's own events (focus, size) may land in the same frame, so the press and the end
  // are looked for apart.
  EXPECT_NE(box.find("\nframe 30 key down F3\n"), std::string::npos) << box;
  EXPECT_NE(box.find("\nend 30\n"), std::string::npos) << box;

  EXPECT_EQ(Replay(boxes[0]), 0) << ReplayLog();
  EXPECT_NE(ReplayLog().find("played 30 frames"), std::string::npos) << ReplayLog();
}

TEST_F(BlackBox, ACrashWritesItBeforeTheProcessEnds) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string log = (folder / "log.txt").string();
    std::freopen(log.c_str(), "w", stderr);
    std::freopen(log.c_str(), "a", stdout);
    const std::string data = (folder / "data").string();
    ::execl(BLASTYARD_BINARY, BLASTYARD_BINARY, "--fixed-frames", "--level", "1", "--autoplay", "0", "--data-dir",
            data.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  // Killed once the mission is built and the bot plays.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (Log().find("Autoplay : ") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ::kill(child, SIGSEGV);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << "the crash still ends the process as one";
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u) << Log();
  EXPECT_NE(Log().find("Black box written to " + boxes[0].string()), std::string::npos) << Log();
  const std::string box = engine::ReadFile(boxes[0]).value_or("");
  EXPECT_NE(box.find("\nframe 1 step "), std::string::npos) << "a run this short is held from its first frame";

  EXPECT_EQ(Replay(boxes[0]), 0) << ReplayLog();
  EXPECT_NE(ReplayLog().find("the file holds no final save files to compare with"), std::string::npos) << ReplayLog();
}

}  // namespace
