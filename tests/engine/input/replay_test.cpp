#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input_recorder.h"
#include "engine/input/input_state.h"
#include "engine/input/replay_file.h"
#include "engine/input/replay_player.h"
#include "engine/platform/files.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class RecordingHost : public ReplayHost {
 public:
  void SetFocus(bool hasFocus) override { calls.push_back(hasFocus ? "focus gained" : "focus lost"); }
  void SetScreenSize(glm::ivec2 pixels) override { calls.push_back(fmt::format("screen {} {}", pixels.x, pixels.y)); }
  std::vector<std::string> calls;
};

// Everything one frame lets the game read.
std::string Describe(const InputState& state) {
  std::string text;
  for (std::size_t key = 0; key < kKeyCodeCount; ++key) {
    const auto code = static_cast<KeyCode>(key);
    if (state.GetKey(code) || state.GetKeyDown(code) || state.GetKeyUp(code)) {
      text += fmt::format("{}:{}{}{} ", KeyCodeName(code), state.GetKeyDown(code), state.GetKey(code),
                          state.GetKeyUp(code));
    }
  }
  const Pointer& pointer = state.pointer();
  text +=
      fmt::format("pointer {}{}{} {} {} {} mouse {} {} ", pointer.down, pointer.held, pointer.up, pointer.position.x,
                  pointer.position.y, pointer.isTouch, state.mousePosition().x, state.mousePosition().y);
  for (const Touch& touch : state.touches()) {
    text += fmt::format("touch {} {} {} {} ", touch.fingerId, touch.position.x, touch.position.y,
                        static_cast<int>(touch.phase));
  }
  text += fmt::format("pad {} {} stick {} {} typed '{}'", state.gamepadLeftStick().x, state.gamepadLeftStick().y,
                      state.scriptedStick().x, state.scriptedStick().y, state.typedText());
  return text;
}

RecordingStart Start() {
  return {.build = "test-build",
          .seed = 42,
          .screen = {540, 960},
          .arguments = {"--level", "2"},
          .assets = {{"levels/level_2.json", 0x0123456789abcdefull}},
          .startFiles = {{"data/USER_DATA.json", "{\"level\":2}"}, {"prefs.json", std::string("\0\n\xff", 3)}}};
}

// Frame by frame: what the game feeds the state before each frame (as the window, a script and
// the bot do), with odd steps and values that only survive a lossless text form.
using Feed = void (*)(InputState&, InputRecorder&);
const std::vector<Feed> kSession = {
    [](InputState& s, InputRecorder&) { s.PressKey(KeyCode::W); },
    [](InputState& s, InputRecorder&) {
      s.PressMouse({120.25f, 300});
      s.MoveMouse({0.1f, 1e-7f});
    },
    [](InputState&, InputRecorder&) {},
    [](InputState& s, InputRecorder& r) {
      s.ReleaseMouse({130, 300});
      s.BeginTouch(7, {200, 100});
      r.Focus(false);
    },
    [](InputState& s, InputRecorder& r) {
      s.MoveTouch(7, {210.5f, 99});
      s.SetGamepadLeftStick({0.5f, -1.0f / 3});
      s.SetScriptedStick({0.70710677f, 0.70710677f});
      s.TypeText("h\xc3\xa9 \n");
      r.Focus(true);
    },
    [](InputState& s, InputRecorder&) {
      s.EndTouch(7, {210.5f, 99});
      s.ReleaseKey(KeyCode::W);
      s.PressKey(KeyCode::F3);
      s.ReleaseKey(KeyCode::F3);
    },
    [](InputState& s, InputRecorder&) { s.ReleaseAll(); },
    [](InputState&, InputRecorder&) {},
};
const std::vector<float> kSteps = {1.0f / 60, 1.0f / 60, 0.0213f, 0, 1.0f / 60, 0.3333f, 1.0f / 60, 1.0f / 60};
const std::vector<glm::ivec2> kScreens = {{540, 960}, {540, 960}, {960, 540}, {960, 540},
                                          {960, 540}, {960, 540}, {960, 540}, {960, 540}};

TEST(Replay, PlaysBackWhatWasRecordedFrameForFrame) {
  InputState recorded;
  InputRecorder recorder(Start(), {.keepWhole = true});
  recorded.SetRecorder(&recorder);
  std::vector<std::string> seen;
  for (std::size_t frame = 0; frame < kSession.size(); ++frame) {
    kSession[frame](recorded, recorder);
    recorder.FrameStarted(kSteps[frame], kScreens[frame]);
    recorded.BeginFrame();
    seen.push_back(Describe(recorded));
  }
  const std::string text = recorder.WholeReplay({{"data/USER_DATA.json", "{\"level\":3}"}});

  const auto replay = ParseReplay(text, "session.replay");
  ASSERT_TRUE(replay) << text;
  EXPECT_EQ(replay->build, "test-build");
  EXPECT_EQ(replay->seed, 42u);
  EXPECT_EQ(replay->screen, glm::ivec2(540, 960));
  EXPECT_EQ(replay->arguments, (std::vector<std::string>{"--level", "2"}));
  ASSERT_EQ(replay->assets.size(), 1u);
  EXPECT_EQ(replay->assets[0].checksum, 0x0123456789abcdefull);
  ASSERT_EQ(replay->startFiles.size(), 2u);
  EXPECT_EQ(replay->startFiles[1].bytes, std::string("\0\n\xff", 3));
  ASSERT_EQ(replay->endFiles.size(), 1u);
  EXPECT_EQ(replay->endFiles[0].bytes, "{\"level\":3}");
  EXPECT_EQ(replay->frameCount, static_cast<std::int64_t>(kSession.size()));

  InputState played;
  RecordingHost host;
  ReplayPlayer player(*replay);
  for (std::size_t frame = 0; frame < kSession.size(); ++frame) {
    EXPECT_EQ(player.FeedFrame(played, host), kSteps[frame]) << "frame " << frame + 1;
    played.BeginFrame();
    EXPECT_EQ(Describe(played), seen[frame]) << "frame " << frame + 1;
  }
  EXPECT_TRUE(player.finished());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"screen 960 540", "focus lost", "focus gained"}));
}

TEST(Replay, BlackBoxKeepsTheNewestFramesWithinItsLimits) {
  struct Case {
    const char* name;
    RecorderSettings settings;
    std::int64_t firstFrame;  // of the 100 one-second frames, each with a key press
  };
  const Case cases[] = {
      {"by time", {.ringSeconds = 10}, 90},
      {"by bytes", {.ringSeconds = 1000, .ringBytes = 400}, 0},
      {"by frames", {.ringSeconds = 1000, .ringFrames = 5}, 96},
      {"everything", {.ringSeconds = 1000}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputState state;
    InputRecorder recorder(Start(), c.settings);
    state.SetRecorder(&recorder);
    for (int frame = 1; frame <= 100; ++frame) {
      state.PressKey(KeyCode::A);
      state.ReleaseKey(KeyCode::A);
      recorder.FrameStarted(1.0f, {540, 960});
      state.BeginFrame();
    }
    const std::string text = recorder.BlackBoxReplay();
    const auto replay = ParseReplay(text, "box.replay");
    ASSERT_TRUE(replay) << text;
    EXPECT_EQ(replay->frameCount, 100);
    EXPECT_EQ(replay->startFiles.size(), 2u);
    if (c.firstFrame > 0) {
      EXPECT_EQ(replay->firstFrame, c.firstFrame);
    } else {
      EXPECT_GT(replay->firstFrame, 90) << "the byte limit keeps the newest frames";
    }
    // Every frame held has its step and its two keys, up to the last one.
    EXPECT_EQ(replay->events.size(), static_cast<std::size_t>(3 * (101 - replay->firstFrame)));
    EXPECT_EQ(replay->events.back().frame, 100);
    EXPECT_EQ(replay->events.front().kind, ReplayEvent::Kind::Step);
  }
}

TEST(Replay, BlackBoxWrittenFromACrashHandlerIsTheSameFile) {
  InputState state;
  InputRecorder recorder(Start(), {.ringSeconds = 120, .ringBytes = 256});
  state.SetRecorder(&recorder);
  for (int frame = 1; frame <= 50; ++frame) {
    state.MoveMouse({static_cast<float>(frame), 2.5f});
    recorder.FrameStarted(1.0f / 60, {540, 960});
  }
  const fs::path file = fs::temp_directory_path() / ("blastyard-box-" + std::to_string(::getpid()) + ".replay");
  const fs::path temporary = file.string() + ".tmp";
  ASSERT_TRUE(recorder.WriteBlackBoxFromSignal(file.c_str(), temporary.c_str()));
  EXPECT_EQ(ReadFile(file), recorder.BlackBoxReplay()) << "the ring wrapped around its 256 bytes";
  EXPECT_FALSE(fs::exists(temporary));
  fs::remove(file);
}

TEST(Replay, DamagedOrCutShortFilesAreRefusedNamingTheLine) {
  const std::string head = "blastyard-replay 1\nbuild b\nseed 1\nscreen 540 960\n";
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"cut short", head + "frame 1 step 0.016\nframe 2 key down A\n",
       "box.replay:6: the file stops before its \"end\""},
      {"cut mid-line", head + "frame 1 mouse move 13\nend 4\n", "box.replay:5: \"mouse\" needs 6 words, it has 5"},
      {"not a replay", "frame 1 key down A\nend 1\n", "box.replay:1: not a replay"},
      {"another version", "blastyard-replay 2\nend 1\n", "box.replay:1: not a replay"},
      {"frames go back", head + "frame 3 key down A\nframe 2 key up A\nend 5\n",
       "box.replay:6: frame 2 comes after frame 3"},
      {"header after input", head + "frame 1 key down A\nseed 4\nend 5\n", "box.replay:6: \"seed\" belongs before"},
      {"odd hex", head + "file data/USER_DATA.json 7b7\nend 1\n", "box.replay:5: the bytes of \"data/USER_DATA.json\""},
      {"path out of the folder", head + "file ../../.bashrc 7b7d\nend 1\n",
       "box.replay:5: \"../../.bashrc\" is not a plain"},
      {"final before end", head + "final prefs.json 7b7d\nend 1\n", "box.replay:5: \"final\" lines come after \"end\""},
      {"absolute final", head + "end 1\nfinal /etc/passwd 7b7d\n", "box.replay:6: \"/etc/passwd\" is not a plain"},
      {"unknown key", head + "frame 1 key down Banana\nend 1\n", "box.replay:5: unknown key \"Banana\""},
      {"stick out of range", head + "frame 1 stick 2 0\nend 1\n", "box.replay:5: stick axes must lie within"},
      {"not a number", head + "frame 1 mouse down 1e999 3\nend 1\n", "box.replay:5: expected two numbers"},
      {"end before input", head + "frame 9 key down A\nend 4\n", "box.replay:6: the run ends at frame 4"},
      {"two ends", head + "end 4\nend 4\n", "box.replay:6: only \"final\" lines"},
      {"input before from", head + "from 10\nframe 9 key down A\nend 12\n", "box.replay:6: frame 9 comes before"},
      {"negative step", head + "frame 1 step -1\nend 1\n", "box.replay:5: \"-1\" is not a frame length"},
      {"words left over", head + "seed 1 2\nend 1\n", "box.replay:5: unexpected \"2\""},
      {"file twice", head + "file prefs.json 7b7d\nfile prefs.json 7b7d\nend 1\n",
       "box.replay:6: \"prefs.json\" is listed twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::ClearHistory();
    EXPECT_FALSE(ParseReplay(c.text, "box.replay"));
    EXPECT_TRUE(Log::Contains(c.message)) << (Log::History().empty() ? "" : Log::History().back().text);
    EXPECT_TRUE(Log::Contains("the replay is refused"));
  }
}

}  // namespace
}  // namespace engine
