// Runs `blastyard --headless --autoplay N` on a fresh data folder and checks, mission by mission:
// resident memory stays within 5 % of where the first cycle through the level list left it, the
// pools hold no more objects than during the first cycle, no log line starts with "Error!", every
// level file is played at least three times (for twenty missions of five levels) and the three
// save records read back after each mission. Prints one row per mission and the verdict; the exit
// code is 0 only when every check holds. A bot that completes no mission for two minutes of wall
// time is stopped and the soak fails.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/files.h"
#include "game/data/level_data.h"
#include "game/data/player_data.h"
#include "game/data/record_json.h"
#include "game/data/user_data.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Mission {
  int number = 0;
  std::string levelFile;
  double gameSeconds = 0;
  double wallSeconds = 0;
  long residentKb = 0;
  int pooledObjects = -1;  // at the pool reset that cleared this mission away
  std::string recordProblem;
};

long ResidentKb(pid_t pid, const char* field = "VmRSS:") {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
  }
  return -1;
}

// The first record that does not read back, with why; empty when all three do.
std::string RecordProblem(const fs::path& dataDir) {
  const auto check = [&](const char* key, auto parse) -> std::string {
    const auto text = engine::ReadFile(dataDir / "data" / (std::string(key) + ".json"));
    if (!text) return std::string(key) + " is missing";
    const auto parsed = parse(*text);
    return parsed.record ? "" : std::string(key) + ": " + parsed.error;
  };
  for (const std::string& problem :
       {check(UserData::USER_DATA_KEY, [](const std::string& t) { return ParseRecord<UserData>(t); }),
        check(PlayerData::PLAYER_DATA_KEY, [](const std::string& t) { return ParseRecord<PlayerData>(t); }),
        check(LevelData::LEVEL_DATA_KEY, [](const std::string& t) { return ParseRecord<LevelData>(t); })}) {
    if (!problem.empty()) return problem;
  }
  return "";
}

// The game's log line without its level prefix.
std::string Text(const std::string& line) {
  for (const char* prefix : {"[error] ", "[warning] "}) {
    if (line.rfind(prefix, 0) == 0) return line.substr(std::strlen(prefix));
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const int missions = argc > 1 ? std::atoi(argv[1]) : 20;
  const std::string seed = argc > 2 ? argv[2] : "1";
  const fs::path dataDir = fs::temp_directory_path() / ("blastyard-soak-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);

  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return 2;
  const std::string missionsText = std::to_string(missions);
  const std::string frames = std::to_string(missions * 60 * 60 * 15);  // a guard against a bot that never finishes
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], 1);
    ::dup2(pipeEnds[1], 2);
    ::close(pipeEnds[0]);
    ::execl(BLASTYARD_BINARY, BLASTYARD_BINARY, "--headless", "--autoplay", missionsText.c_str(), "--seed",
            seed.c_str(), "--frames", frames.c_str(), "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  ::close(pipeEnds[1]);
  FILE* log = ::fdopen(pipeEnds[0], "r");
  std::ofstream logCopy(dataDir / "log.txt");

  const std::regex completed(R"(^Autoplay : mission (\d+) completed in ([\d.]+) s)");
  const std::regex building(R"(^GameCore : LoadLevel : (level_\w+\.json)$)");
  const std::regex pooled(R"(^PoolController : ResetPools : (\d+) pooled objects)");
  std::vector<Mission> played;
  std::map<std::string, int> builds;
  std::string currentLevel;
  int errorLines = 0;
  std::string firstError;
  auto missionStart = Clock::now();
  std::atomic<long long> lastProgress{Clock::now().time_since_epoch().count()};
  std::atomic<bool> done{false};
  std::atomic<bool> stuck{false};
  std::thread watchdog([&] {
    while (!done) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const auto idle = Clock::now() - Clock::time_point(Clock::duration(lastProgress.load()));
      if (!done && idle > std::chrono::minutes(2)) {
        stuck = true;
        ::kill(child, SIGTERM);
        return;
      }
    }
  });

  char* buffer = nullptr;
  std::size_t capacity = 0;
  ssize_t length;
  while ((length = ::getline(&buffer, &capacity, log)) > 0) {
    std::string line(buffer, static_cast<std::size_t>(length));
    if (!line.empty() && line.back() == '\n') line.pop_back();
    logCopy << line << '\n';
    const std::string text = Text(line);
    std::smatch match;
    if (text.rfind("Error!", 0) == 0 && errorLines++ == 0) firstError = text;
    if (std::regex_search(text, match, building)) {
      currentLevel = match[1];
      ++builds[currentLevel];
    } else if (std::regex_search(text, match, pooled)) {
      if (!played.empty() && played.back().pooledObjects < 0) played.back().pooledObjects = std::stoi(match[1]);
    } else if (std::regex_search(text, match, completed)) {
      const auto now = Clock::now();
      Mission mission{std::stoi(match[1]),   currentLevel,
                      std::stod(match[2]),   std::chrono::duration<double>(now - missionStart).count(),
                      ResidentKb(child),     -1,
                      RecordProblem(dataDir)};
      missionStart = now;
      lastProgress = now.time_since_epoch().count();
      std::printf("mission %3d  %-13s %7.1f game s %6.1f wall s  rss %7.1f MB  records %s\n", mission.number,
                  mission.levelFile.c_str(), mission.gameSeconds, mission.wallSeconds, mission.residentKb / 1024.0,
                  mission.recordProblem.empty() ? "ok" : mission.recordProblem.c_str());
      std::fflush(stdout);
      played.push_back(mission);
    }
  }
  std::free(buffer);
  std::fclose(log);
  int status = 0;
  ::waitpid(child, &status, 0);
  done = true;
  watchdog.join();
  const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (stuck) std::printf("\nstopped: no mission completed for two minutes\n");
  std::printf("\npooled objects at each mission change:");
  for (const Mission& mission : played) std::printf(" %d", mission.pooledObjects);
  std::printf("\n");

  bool ok = !stuck && exitCode == 0 && static_cast<int>(played.size()) == missions && errorLines == 0;
  std::printf("exit code %d, %zu of %d missions completed, %d lines starting \"Error!\"%s%s\n", exitCode, played.size(),
              missions, errorLines, firstError.empty() ? "" : ", the first: ", firstError.c_str());

  // The first cycle ends once every level file has been played once.
  std::size_t cycle = 0;
  for (std::map<std::string, int> seen; cycle < played.size(); ++cycle) {
    ++seen[played[cycle].levelFile];
    if (seen.size() == builds.size() && cycle + 1 >= builds.size()) break;
  }
  if (cycle < played.size()) {
    const Mission& base = played[cycle];
    long highest = base.residentKb;
    int pooledFirstCycle = 0;
    int pooledLater = 0;
    for (std::size_t i = 0; i < played.size(); ++i) {
      if (i <= cycle) pooledFirstCycle = std::max(pooledFirstCycle, played[i].pooledObjects);
      if (i > cycle) {
        highest = std::max(highest, played[i].residentKb);
        pooledLater = std::max(pooledLater, played[i].pooledObjects);
      }
    }
    const double growth = 100.0 * (highest - base.residentKb) / base.residentKb;
    std::printf(
        "resident memory after the first cycle (mission %d) %.1f MB, highest later %.1f MB (%+.1f %%, limit 5 %%)\n",
        base.number, base.residentKb / 1024.0, highest / 1024.0, growth);
    std::printf("pooled objects: at most %d in the first cycle, at most %d later\n", pooledFirstCycle, pooledLater);
    ok = ok && growth <= 5.0 && pooledLater <= pooledFirstCycle;
  } else {
    std::printf("the first cycle through the levels did not complete\n");
    ok = false;
  }
  std::string counts;
  for (const auto& [file, count] : builds) {
    counts += " " + file + " x" + std::to_string(count);
    if (missions >= 3 * static_cast<int>(builds.size()) && count < 3) ok = false;
  }
  std::printf("levels built:%s\n", counts.c_str());
  for (const Mission& mission : played) ok = ok && mission.recordProblem.empty();
  std::printf("%s (log and records in %s)\n", ok ? "SOAK PASSED" : "SOAK FAILED", dataDir.c_str());
  return ok ? 0 : 1;
}
