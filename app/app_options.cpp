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
  cli.add_option("--frame-stats", options.frameStats,
                 "Write a CSV row per frame to this file: CPU ms of update, physics and render submission; draw calls; "
                 "triangles");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error);
  }
  return std::nullopt;
}

}  // namespace blastyard
