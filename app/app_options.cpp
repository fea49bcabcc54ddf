#include "app/app_options.h"

#include <CLI/CLI.hpp>

namespace blastyard {

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Blastyard: blow up the house, vacuum the debris, sell it, upgrade, move on."};
  cli.add_flag("--headless", options.headless, "Run without a window (fixed 60 fps frames)");
  cli.add_flag("--fixed-frames", options.fixedFrames,
               "Window runs, too, step 1/60 s of game time per frame, whatever the clock says (reproducible captures)");
  cli.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--seconds", options.seconds, "Stop after this many seconds of game time")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", options.seed, "Seed of the random numbers");
  cli.add_option("--data-dir", options.dataDir, "Folder of the save files");
  cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to this file");
  cli.add_option("--screenshot-every", options.screenshotEvery,
                 "With --screenshot, also write FILE-<frame>.png every N frames")
      ->check(CLI::PositiveNumber);
  cli.add_flag("--demo", options.demo, "Show the demo scene (3D scene, world dialog, HUD and joystick)");
  cli.add_flag("--clear-user-data", options.clearUserData,
               "Start over: reset the three save records (mission, money, upgrades, tutorial, saved level)");
  cli.add_option("--level", options.level,
                 "Build this level file (1 to the number of levels; others are brought into range)");
  cli.add_option("--input-script", options.inputScript,
                 "Play this timed input script (joystick, keys, pointer); a broken one is logged and ignored");
  cli.add_option("--autoplay", options.autoplay,
                 "Let the player bot play through the joystick; end the run after this many missions (0: never)")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--creative", options.creative, "Stage explosions: A drops an explosive at the player, D fires them");
  cli.add_flag("--skip-tutorial", options.skipTutorial, "Store the tutorial as skipped; no quest is shown");
  cli.add_option("--tutorial-step", options.tutorialStep,
                 "Store this tutorial step (0 to 8 a quest, 9 finished, 14 skipped) and start the tutorial there")
      ->check(CLI::Range(0, 14));
  cli.add_option("--window-size", options.windowSize, "Window width and height in pixels (default 540 960)")
      ->expected(2)
      ->check(CLI::Range(64, 8192));
  cli.add_option("--record", options.record,
                 "Write the session (its input, seed, build and starting save files) to this replay file at the end");
  cli.add_option("--replay", options.replay,
                 "Play a recorded session again, frame for frame, on a scratch copy of its save files")
      ->check(CLI::ExistingFile);
  cli.add_option(
      "--audio-capture", options.audioCapture,
      "Write what the mixer plays (the master bus, 16-bit PCM) to this WAV file, with FILE.events beside it; "
      "headless runs mix by game time, without a device");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error);
  }
  return std::nullopt;
}

std::vector<std::string> GameShapingArguments(const AppOptions& options) {
  std::vector<std::string> words;
  if (options.demo) words.emplace_back("--demo");
  if (options.clearUserData) words.emplace_back("--clear-user-data");
  if (options.creative) words.emplace_back("--creative");
  if (options.skipTutorial) words.emplace_back("--skip-tutorial");
  if (options.level) words.insert(words.end(), {"--level", std::to_string(*options.level)});
  if (options.tutorialStep) words.insert(words.end(), {"--tutorial-step", std::to_string(*options.tutorialStep)});
  return words;
}

void TakeGameShapingOptions(const AppOptions& from, AppOptions& options) {
  options.demo = from.demo;
  options.clearUserData = from.clearUserData;
  options.creative = from.creative;
  options.skipTutorial = from.skipTutorial;
  options.level = from.level;
  options.tutorialStep = from.tutorialStep;
}

}  // namespace blastyard
