#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace blastyard {

struct AppOptions {
  bool headless = false;
  bool fixedFrames = false;  // window runs, too, step 1/60 s of game time per frame
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::uint64_t seed = 0;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> screenshot;  // PNG of the last frame (window runs only)
  std::optional<std::int64_t> screenshotEvery;      // also a numbered PNG beside it every N frames
  bool demo = false;                                // the renderer's demo scene instead of the game
  bool skins = false;                               // the lineup of the figure's looks instead of the game
  bool clearUserData = false;
  std::optional<int> level;                          // the level file to build instead of the saved location
  std::optional<std::filesystem::path> inputScript;  // timed input played from the first frame
  std::optional<int> autoplay;      // the player bot plays this many missions, then the run ends (0: on and on)
  bool creative = false;            // the explosion-staging keys
  bool skipTutorial = false;        // the tutorial counts as skipped from this run on
  std::optional<int> tutorialStep;  // the tutorial starts at this step
  std::vector<int> windowSize;      // width and height in pixels; empty: portrait default
  std::optional<std::filesystem::path> record;        // the session's replay, written when the run ends
  std::optional<std::filesystem::path> replay;        // a recorded session to play again
  std::optional<std::filesystem::path> audioCapture;  // a WAV file of the master bus
  std::optional<std::filesystem::path> frameStats;    // a CSV row of per-frame costs and draw figures
};

// What the command line asks for: a run, or a stop at once with an exit code and a text to show
// (the help on stdout with 0, else one line on stderr naming the option and what is wrong).
struct ParsedCommandLine {
  std::optional<int> exitCode;
  std::string text;
};

// Reads the arguments after the program name. Every option is given at most once; a value is
// the next argument (or follows "="), and an argument starting with "--" is never taken as one.
ParsedCommandLine ParseArguments(std::span<const std::string_view> arguments, AppOptions& options);

// Parses the command line and prints what ParseArguments has to say; returns the exit code to
// stop with when the run should not go on (help was asked for, or an option was wrong).
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options);

// The words of `options` that shape the game itself (level, tutorial, creative mode, ...), as
// ParseArguments reads them: what a replay must start from besides the seed and the save files.
std::vector<std::string> GameShapingArguments(const AppOptions& options);
// Takes those options from `from` into `options`.
void TakeGameShapingOptions(const AppOptions& from, AppOptions& options);

}  // namespace blastyard
