#include "engine/core/log.h"

#include <cstdio>
#include <deque>

namespace engine {
namespace {

constexpr std::size_t kHistoryCapacity = 4096;

struct LogState {
  std::deque<LogLine> history;
  bool echo = true;
  LogLevel minimumEchoLevel = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    case LogLevel::Info: break;
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.echo && level >= state.minimumEchoLevel) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  if (state.history.size() == kHistoryCapacity) state.history.pop_front();
  state.history.push_back(LogLine{level, std::string(text)});
}

std::vector<LogLine> Log::History() { return {State().history.begin(), State().history.end()}; }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

std::size_t Log::Count(std::string_view fragment) {
  std::size_t count = 0;
  for (const LogLine& line : State().history) {
    if (line.text.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

void Log::ClearHistory() { State().history.clear(); }

std::size_t Log::HistoryCapacity() { return kHistoryCapacity; }

void Log::SetEcho(bool echoToStderr) { State().echo = echoToStderr; }

void Log::SetMinimumEchoLevel(LogLevel level) { State().minimumEchoLevel = level; }

}  // namespace engine
