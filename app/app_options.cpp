#include "app/app_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <set>

#include <fmt/format.h>

namespace blastyard {
namespace {

using Values = std::span<const std::string_view>;
// Stores the option's values, or says what is wrong with them.
using Take = std::function<std::string(Values, AppOptions&)>;

struct Option {
  std::string_view name;
  std::string_view values;  // as the help names them, one word per value: "" for a switch
  std::string help;
  Take take;

  std::size_t valueCount() const {
    return values.empty() ? 0 : static_cast<std::size_t>(std::count(values.begin(), values.end(), ' ')) + 1;
  }
};

// A long run is still a run: these bounds only keep a mistyped number from meaning "for ever".
constexpr std::int64_t kMostFrames = 1'000'000'000;
constexpr double kMostSeconds = 1e9;

template <class T>
std::string ReadWhole(std::string_view text, T low, T high, T& out) {
  const bool negative = text.starts_with('-');
  const std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(c) != 0; })) {
    return fmt::format("\"{}\" is not a whole number", text);
  }
  const std::string outOfRange = fmt::format("{} is out of range ({} to {})", text, low, high);
  std::uint64_t magnitude = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), magnitude).ec != std::errc()) return outOfRange;
  if (!negative) {
    if (magnitude > static_cast<std::uint64_t>(high)) return outOfRange;
    out = static_cast<T>(magnitude);
  } else if (magnitude != 0) {
    constexpr auto kMostNegative = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    if (std::is_unsigned_v<T> || magnitude > kMostNegative) return outOfRange;
    const std::int64_t value =
        magnitude == kMostNegative ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    if (value < static_cast<std::int64_t>(low)) return outOfRange;
    out = static_cast<T>(value);
  } else {
    out = 0;
  }
  if (out < low) return outOfRange;
  return {};
}

std::string ReadSeconds(std::string_view text, double& out) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const std::string outOfRange = fmt::format("{} is out of range (0 to {})", text, kMostSeconds);
  if (error == std::errc::result_out_of_range) return outOfRange;
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return fmt::format("\"{}\" is not a number of seconds", text);
  }
  if (value < 0 || value > kMostSeconds) return outOfRange;
  out = value;
  return {};
}

Option Switch(std::string_view name, std::string_view help, bool AppOptions::*field) {
  return {name, "", std::string(help), [field](Values, AppOptions& options) {
            options.*field = true;
            return std::string();
          }};
}

template <class T>
Option Whole(std::string_view name, std::string_view help, T low, T high, std::function<void(AppOptions&, T)> store) {
  return {name, "N", fmt::format("{} ({} to {})", help, low, high), [=](Values values, AppOptions& options) {
            T value{};
            std::string problem = ReadWhole(values[0], low, high, value);
            if (problem.empty()) store(options, value);
            return problem;
          }};
}

Option Path(std::string_view name, std::string_view value, std::string_view help,
            std::optional<std::filesystem::path> AppOptions::*field) {
  return {name, value, std::string(help), [field](Values values, AppOptions& options) {
            // An empty name would quietly mean the current folder or a default one.
            if (values[0].empty()) return std::string("the name is empty");
            options.*field = std::filesystem::path(values[0]);
            return std::string();
          }};
}

const std::vector<Option>& Options() {
  static const std::vector<Option> table = {
      Switch("--headless", "Run without a window (fixed 60 fps frames)", &AppOptions::headless),
      Switch("--fixed-frames",
             "Window runs, too, step 1/60 s of game time per frame, whatever the clock says (reproducible captures)",
             &AppOptions::fixedFrames),
      Whole<std::int64_t>("--frames", "Stop after this many frames", 0, kMostFrames,
                          [](AppOptions& o, std::int64_t n) { o.frames = n; }),
      {"--seconds", "S", fmt::format("Stop after this many seconds (0 to {})", kMostSeconds),
       [](Values values, AppOptions& options) {
         double seconds = 0;
         std::string problem = ReadSeconds(values[0], seconds);
         if (problem.empty()) options.seconds = seconds;
         return problem;
       }},
      Whole<std::uint64_t>("--seed", "Seed of the random numbers, default 0", 0,
                           std::numeric_limits<std::uint64_t>::max(),
                           [](AppOptions& o, std::uint64_t n) { o.seed = n; }),
      Path("--data-dir", "DIR", "Folder of the save files", &AppOptions::dataDir),
      Path("--screenshot", "FILE", "Write a PNG of the last frame to this file", &AppOptions::screenshot),
      Whole<std::int64_t>("--screenshot-every", "With --screenshot, also write FILE-<frame>.png every N frames", 1,
                          kMostFrames, [](AppOptions& o, std::int64_t n) { o.screenshotEvery = n; }),
      Switch("--demo", "Show the demo scene (3D scene, world dialog, HUD and joystick)", &AppOptions::demo),
      Switch("--skins", "Show the figure's twenty looks side by side, each from the front and from behind",
             &AppOptions::skins),
      Switch("--clear-user-data",
             "Start over: reset the three save records (mission, money, upgrades, tutorial, saved level)",
             &AppOptions::clearUserData),
      Whole<int>("--level", "Build this level file (1 to the number of levels; others are brought into range)",
                 std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                 [](AppOptions& o, int n) { o.level = n; }),
      Path("--input-script", "FILE",
           "Play this timed input script (joystick, keys, pointer); a broken one is logged and ignored",
           &AppOptions::inputScript),
      Whole<int>("--autoplay",
                 "Let the player bot play through the joystick; end the run after this many missions (0: never)", 0,
                 std::numeric_limits<int>::max(), [](AppOptions& o, int n) { o.autoplay = n; }),
      Switch("--creative", "Stage explosions: A drops an explosive at the player, D fires them", &AppOptions::creative),
      Switch("--skip-tutorial", "Store the tutorial as skipped; no quest is shown", &AppOptions::skipTutorial),
      Whole<int>("--tutorial-step",
                 "Store this tutorial step (0 to 8 a quest, 9 finished, 14 skipped) and start the tutorial there", 0,
                 14, [](AppOptions& o, int n) { o.tutorialStep = n; }),
      Path("--frame-stats", "FILE",
           "Write a CSV row per frame to this file: CPU ms of update, physics and render submission; draw calls; "
           "triangles; CPU ms of the frame's end (the save point)",
           &AppOptions::frameStats),
      {"--window-size", "W H", "Window width and height in pixels, each 64 to 8192 (default 540 960)",
       [](Values values, AppOptions& options) {
         std::vector<int> size(2);
         for (std::size_t i = 0; i < 2; ++i) {
           if (std::string problem = ReadWhole(values[i], 64, 8192, size[i]); !problem.empty()) return problem;
         }
         options.windowSize = size;
         return std::string();
       }},
      Path("--record", "FILE",
           "Write the session (its input, seed, build and starting save files) to this replay file at the end",
           &AppOptions::record),
      Path("--replay", "FILE", "Play a recorded session again, frame for frame, on a scratch copy of its save files",
           &AppOptions::replay),
      Path("--audio-capture", "FILE",
           "Write what the mixer plays (the master bus, 16-bit PCM) to this WAV file, with FILE.events beside it; "
           "headless runs mix by game time, without a device",
           &AppOptions::audioCapture),
  };
  return table;
}

std::string HelpText() {
  std::string text =
      "Blastyard: blow up the house, vacuum the debris, sell it, upgrade, move on.\n\n"
      "Usage: blastyard [options]\n\n";
  for (const Option& option : Options()) {
    text += fmt::format("  {:<24} {}\n", fmt::format("{} {}", option.name, option.values), option.help);
  }
  text += fmt::format("  {:<24} {}\n", "--help", "Show this text");
  return text;
}

ParsedCommandLine Refuse(std::string problem) { return {2, problem + " (--help lists the options)"}; }

}  // namespace

ParsedCommandLine ParseArguments(std::span<const std::string_view> arguments, AppOptions& options) {
  std::set<std::string_view> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view name = arguments[i];
    if (name == "--help" || name == "-h") return {0, HelpText()};
    std::vector<std::string_view> values;
    if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
      values.push_back(name.substr(equals + 1));
      name = name.substr(0, equals);
    }
    const auto& all = Options();
    const auto option = std::find_if(all.begin(), all.end(), [&](const Option& o) { return o.name == name; });
    if (option == all.end()) {
      return Refuse(name.starts_with('-') ? fmt::format("unknown option {}", name)
                                          : fmt::format("unexpected argument \"{}\"", name));
    }
    if (!given.insert(option->name).second) return Refuse(fmt::format("{} is given twice", name));
    const std::size_t count = option->valueCount();
    if (count == 0 && !values.empty()) return Refuse(fmt::format("{} takes no value", name));
    while (values.size() < count) {
      // A forgotten value must not swallow the option after it.
      if (i + 1 == arguments.size() || arguments[i + 1].starts_with("--")) {
        return Refuse(fmt::format("{} needs a value: {} {}", name, name, option->values));
      }
      values.push_back(arguments[++i]);
    }
    if (std::string problem = option->take(values, options); !problem.empty()) {
      return Refuse(fmt::format("{}: {}", name, problem));
    }
  }
  return {};
}

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const ParsedCommandLine parsed = ParseArguments(arguments, options);
  if (!parsed.exitCode) return std::nullopt;
  if (*parsed.exitCode == 0) {
    std::fputs(parsed.text.c_str(), stdout);
  } else {
    std::fprintf(stderr, "blastyard: %s\n", parsed.text.c_str());
  }
  return parsed.exitCode;
}

std::vector<std::string> GameShapingArguments(const AppOptions& options) {
  std::vector<std::string> words;
  if (options.demo) words.emplace_back("--demo");
  if (options.skins) words.emplace_back("--skins");
  if (options.clearUserData) words.emplace_back("--clear-user-data");
  if (options.creative) words.emplace_back("--creative");
  if (options.skipTutorial) words.emplace_back("--skip-tutorial");
  if (options.level) words.insert(words.end(), {"--level", std::to_string(*options.level)});
  if (options.tutorialStep) words.insert(words.end(), {"--tutorial-step", std::to_string(*options.tutorialStep)});
  return words;
}

void TakeGameShapingOptions(const AppOptions& from, AppOptions& options) {
  options.demo = from.demo;
  options.skins = from.skins;
  options.clearUserData = from.clearUserData;
  options.creative = from.creative;
  options.skipTutorial = from.skipTutorial;
  options.level = from.level;
  options.tutorialStep = from.tutorialStep;
}

}  // namespace blastyard
