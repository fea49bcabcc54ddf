#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/app_options.h"

namespace {

using blastyard::AppOptions;
using blastyard::ParseArguments;

blastyard::ParsedCommandLine Parse(std::vector<std::string_view> arguments, AppOptions& options) {
  return ParseArguments(arguments, options);
}

// Each wrong value stops the run with one line that names the option and says what is wrong,
// never a run that goes on with a value nobody asked for.
TEST(CommandLine, EveryBadValueIsRefusedWithItsOwnMessage) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string_view message;
  };
  const Case cases[] = {
      {{"--seconds", "nan"}, "--seconds: \"nan\" is not a number of seconds"},
      {{"--seconds", "inf"}, "--seconds: \"inf\" is not a number of seconds"},
      {{"--seconds", "1e400"}, "--seconds: 1e400 is out of range (0 to 1000000000)"},
      {{"--seconds", "-1"}, "--seconds: -1 is out of range (0 to 1000000000)"},
      {{"--seconds", "2s"}, "--seconds: \"2s\" is not a number of seconds"},
      {{"--frames", "99999999999999999999"}, "--frames: 99999999999999999999 is out of range (0 to 1000000000)"},
      {{"--frames", "1000000001"}, "--frames: 1000000001 is out of range (0 to 1000000000)"},
      {{"--frames", "1e9"}, "--frames: \"1e9\" is not a whole number"},
      {{"--frames", "abc"}, "--frames: \"abc\" is not a whole number"},
      {{"--frames", "0x10"}, "--frames: \"0x10\" is not a whole number"},
      {{"--frames", "-1"}, "--frames: -1 is out of range (0 to 1000000000)"},
      {{"--seed", "-1"}, "--seed: -1 is out of range (0 to 18446744073709551615)"},
      {{"--level", "99999999999"}, "--level: 99999999999 is out of range (-2147483648 to 2147483647)"},
      {{"--tutorial-step", "15"}, "--tutorial-step: 15 is out of range (0 to 14)"},
      {{"--screenshot-every", "0"}, "--screenshot-every: 0 is out of range (1 to 1000000000)"},
      {{"--window-size", "100", "9000"}, "--window-size: 9000 is out of range (64 to 8192)"},
      {{"--data-dir", ""}, "--data-dir: the name is empty"},
      {{"--data-dir="}, "--data-dir: the name is empty"},
      {{"--screenshot", ""}, "--screenshot: the name is empty"},
      {{"--input-script", ""}, "--input-script: the name is empty"},
      {{"--data-dir", "--headless"}, "--data-dir needs a value: --data-dir DIR"},
      {{"--frames", "--headless"}, "--frames needs a value: --frames N"},
      {{"--seconds"}, "--seconds needs a value: --seconds S"},
      {{"--window-size", "540"}, "--window-size needs a value: --window-size W H"},
      {{"--frames", "5", "--frames", "6"}, "--frames is given twice"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--speed", "2"}, "unknown option --speed"},
      {{"level_3.json"}, "unexpected argument \"level_3.json\""},
  };
  for (const Case& c : cases) {
    AppOptions options;
    const auto parsed = Parse(c.arguments, options);
    ASSERT_TRUE(parsed.exitCode.has_value()) << c.message;
    EXPECT_NE(*parsed.exitCode, 0) << c.message;
    EXPECT_EQ(parsed.text.substr(0, c.message.size()), c.message);
    EXPECT_EQ(parsed.text.find('\n'), std::string::npos) << parsed.text;
  }
}

TEST(CommandLine, GoodValuesAreTaken) {
  AppOptions options;
  const auto parsed = Parse(
      {"--headless", "--frames", "1000000000", "--seconds", "2.5", "--seed=18446744073709551615", "--data-dir", "saves",
       "--level", "-3", "--window-size", "960", "540", "--autoplay", "0", "--input-script", "-script.txt"},
      options);
  EXPECT_FALSE(parsed.exitCode) << parsed.text;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 1000000000);
  EXPECT_EQ(options.seconds, 2.5);
  EXPECT_EQ(options.seed, 18446744073709551615u);
  EXPECT_EQ(options.dataDir, std::filesystem::path("saves"));
  EXPECT_EQ(options.level, -3);
  EXPECT_EQ(options.windowSize, (std::vector<int>{960, 540}));
  EXPECT_EQ(options.autoplay, 0);
  EXPECT_EQ(options.inputScript, std::filesystem::path("-script.txt"));
  EXPECT_FALSE(options.screenshot);
}

TEST(CommandLine, HelpListsEveryOptionAndStopsWithZero) {
  AppOptions options;
  const auto parsed = Parse({"--frames", "3", "--help"}, options);
  ASSERT_EQ(parsed.exitCode, 0);
  for (const char* option : {"--headless", "--frames N", "--seconds S", "--data-dir DIR", "--window-size W H"}) {
    EXPECT_NE(parsed.text.find(option), std::string::npos) << option;
  }
}

}  // namespace
