#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/platform/files.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// At this rate a time in seconds maps to a frame by multiplying by 60: 0.05 is frame 3 and 0.1 is
// frame 6.
constexpr float kFrame = 1.0f / 60.0f;

class InputScriptTest : public testing::EngineTest {
 protected:
  // The process id in the folder name keeps test processes running side by side apart. The area's
  // centre is (200, 200) and the radius is 100, which the pointer positions in the scripts build
  // on. Clearing the log last keeps messages from the setup out of later checks.
  InputScriptTest()
      : input(engine.AddSystem(std::make_unique<InputSystem>())),
        joystick(scene().CreateObject("Joystick").AddComponent<Joystick>()),
        folder(fs::temp_directory_path() / ("blastyard-script-" + std::to_string(::getpid()))) {
    joystick.SetArea({{0, 0}, {400, 400}});
    joystick.SetRadius(100);
    Log::ClearHistory();
  }
  // Tests that write no script never create the folder; remove_all accepts a missing path.
  ~InputScriptTest() override { fs::remove_all(folder); }

  // Writes under the same name each time, replacing the previous script, so expected messages can
  // start with moves.txt. WriteFileAtomic has to create the folder, as nothing else here does.
  fs::path WriteScript(const std::string& text) {
    const fs::path file = folder / "moves.txt";
    EXPECT_TRUE(WriteFileAtomic(file, text));
    return file;
  }

  InputSystem& input;
  Joystick& joystick;
  fs::path folder;
};

TEST_F(InputScriptTest, EventsFireOnTheirFrameOrTime) {
  const fs::path file = WriteScript(
      "# walk up, jump, walk back\n"
      "frame 2 key down Space\n"
      "frame 3 key up space   # names ignore case\n"
      "\n"
      "at 0.05 joystick 0 1\n"  // the end of frame 3 at 60 frames per second
      "frame 6 joystick 0.5 -0.5\n"
      "at 0.1 pointer down 200 200\n"  // frame 6 as well; in file order after the joystick line
      "frame 7 pointer move 200 120\n"
      "frame 8 pointer up 200 120\n");
  ASSERT_TRUE(PlayInputScriptFile(engine, file));

  struct Expected {
    bool spaceDown, spaceUp;
    glm::vec2 stick;
    bool pressed;
  };
  const Expected frames[] = {
      {false, false, {0, 0}, false},         // 1
      {true, false, {0, 0}, false},          // 2
      {false, true, {0, 1}, false},          // 3
      {false, false, {0, 1}, false},         // 4
      {false, false, {0, 1}, false},         // 5
      {false, false, {0, 0}, true},          // 6: the pointer holds the stick at its centre
      {false, false, {0, -0.8f}, true},      // 7
      {false, false, {0.5f, -0.5f}, false},  // 8: let go, the scripted value shows again
  };
  for (int i = 0; i < 8; ++i) {
    engine.Step(kFrame);
    const Expected& e = frames[i];
    EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), e.spaceDown) << "frame " << i + 1;
    EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), e.spaceUp) << "frame " << i + 1;
    EXPECT_NEAR(joystick.Horizontal(), e.stick.x, 1e-4f) << "frame " << i + 1;
    EXPECT_NEAR(joystick.Vertical(), e.stick.y, 1e-4f) << "frame " << i + 1;
    EXPECT_EQ(joystick.isPressed(), e.pressed) << "frame " << i + 1;
  }
  EXPECT_FALSE(input.isPlayingScript());
}

// The line for frame 3 comes first in the text. It must not hold back the one for frame 1.
TEST_F(InputScriptTest, EventsOutOfTimeOrderStillFireWhenDue) {
  const auto script = ParseInputScript("frame 3 key up W\nframe 1 key down W\n", "inline");
  ASSERT_TRUE(script.has_value());
  input.PlayScript(*script);
  engine.Step(kFrame);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  engine.Step(kFrame);
  engine.Step(kFrame);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(InputScriptTest, BrokenScriptIsLoggedWithFileAndLineAndIgnored) {
  struct Case {
    const char* text;
    const char* logged;
  };
  const Case cases[] = {
      {"frame 1 key down W\nfrme 2 key up W\n", "moves.txt:2: a line starts with"},
      {"at soon joystick 0 1\n", "moves.txt:1: \"soon\" is not a time"},
      {"at -1 joystick 0 1\n", "moves.txt:1: \"-1\" is not a time"},
      {"frame 0 key down W\n", "moves.txt:1: \"0\" is not a frame number"},
      {"\n\nframe 1 key down Q1\n", "moves.txt:3: unknown key \"Q1\""},
      {"frame 1 key press W\n", "moves.txt:1: expected \"key down\" or \"key up\""},
      {"frame 1 joystick 0 2\n", "moves.txt:1: joystick axes must lie within -1 and 1"},
      {"frame 1 joystick 0\n", "moves.txt:1: expected two numbers"},
      {"frame 1 pointer down 1 2 3\n", "moves.txt:1: unexpected \"3\""},
      {"frame 1 pointer tap 1 2\n", "moves.txt:1: expected \"pointer down\""},
      {"frame 1 jump\n", "moves.txt:1: unknown event \"jump\""},
  };
  for (const Case& c : cases) {
    // Cleared for each case, since the closing message is the same for all of them and an earlier
    // one would satisfy the check.
    Log::ClearHistory();
    EXPECT_FALSE(PlayInputScriptFile(engine, WriteScript(c.text))) << c.text;
    EXPECT_TRUE(Log::Contains(c.logged)) << c.text;
    EXPECT_TRUE(Log::Contains("the script is ignored")) << c.text;
    EXPECT_FALSE(input.isPlayingScript()) << c.text;
  }
  // Gives any event that was queued by mistake a frame in which to show.
  engine.Step(kFrame);
  EXPECT_FALSE(Input::GetKey(KeyCode::W));  // not even the valid first line of the first case
}

// /dev/zero as a script ran out of memory; a folder played "0 events" without a word.
TEST_F(InputScriptTest, WhatIsNotARegularFileIsLoggedWithTheReasonAndIgnored) {
  fs::create_directories(folder / "scripts");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  const std::pair<fs::path, const char*> cases[] = {{folder / "absent.txt", "no such file"},
                                                    {folder / "scripts", "a folder, not a file"},
                                                    {folder / "pipe", "not a regular file"},
                                                    {"/dev/zero", "not a regular file"}};
  for (const auto& [file, reason] : cases) {
    Log::ClearHistory();
    EXPECT_FALSE(PlayInputScriptFile(engine, file)) << file;
    EXPECT_TRUE(Log::Contains("Input script " + file.string() + ": cannot read the file (" + reason +
                              "); the script is ignored"))
        << file;
    EXPECT_FALSE(Log::Contains("playing")) << file;
    EXPECT_FALSE(input.isPlayingScript()) << file;
  }
}

// Uses a bare engine because the fixture would add an input system. The file need not exist: the
// missing system is what must be reported.
TEST(InputScriptEntryTest, EngineWithoutInputSystemRefusesTheScript) {
  Log::SetEcho(false);
  Engine engine;
  EXPECT_FALSE(PlayInputScriptFile(engine, "whatever.txt"));
  EXPECT_TRUE(Log::Contains("the engine has no input system"));
}

}  // namespace
}  // namespace engine
