#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/engine.h"

namespace engine {
namespace {

constexpr std::size_t kHistoryCapacity = 4096;
// Room each line's slot keeps, so a later line written over it rarely needs more.
constexpr std::size_t kSlotReserve = 128;
// A view, not an owner: 0 could not serve here because it already marks lines of no engine.
constexpr std::uint64_t kAllEngines = ~std::uint64_t{0};

// A ring of lines: once full, the oldest slot is written over in place, keeping its text's storage.
struct LogState {
  std::vector<LogLine> lines;
  std::size_t oldest = 0;
  std::uint64_t scopedSerial = 0;
  bool echo = true;
  LogLevel minimumEchoLevel = LogLevel::Info;
  struct Observer {
    Log::LineObserver call = nullptr;
    void* context = nullptr;
  };
  std::array<Observer, 4> observers{};

  template <class Visit>
  void ForEach(Visit&& visit) const {
    // With 4096 lines and oldest at 3, this visits 3 to 4095, then 0 to 2. An empty ring skips the
    // body, so the modulo never divides by zero.
    for (std::size_t i = 0; i < lines.size(); ++i) visit(lines[(oldest + i) % lines.size()]);
  }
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

std::uint64_t WritingSerial() {
  // An open EngineScope wins over the current engine; 0 means no scope is open.
  if (State().scopedSerial != 0) return State().scopedSerial;
  const Engine* current = Engine::CurrentOrNull();
  return current ? current->serial() : 0;
}

std::uint64_t CurrentView() {
  const Engine* current = Engine::CurrentOrNull();
  return current ? current->serial() : kAllEngines;
}

bool Sees(std::uint64_t view, const LogLine& line) {
  return view == kAllEngines || line.engineSerial == 0 || line.engineSerial == view;
}

std::vector<LogLine> HistoryOf(std::uint64_t view) {
  std::vector<LogLine> seen;
  State().ForEach([&](const LogLine& line) {
    if (Sees(view, line)) seen.push_back(line);
  });
  return seen;
}

std::size_t CountOf(std::uint64_t view, std::string_view fragment) {
  std::size_t count = 0;
  State().ForEach([&](const LogLine& line) {
    // Counts lines, not occurrences: a line holding the fragment twice adds one. An empty fragment
    // matches every line in view.
    if (Sees(view, line) && line.text.find(fragment) != std::string::npos) ++count;
  });
  return count;
}

// The capture of the writing thread, if it has one.
thread_local std::vector<LogLine>* threadCapture = nullptr;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (threadCapture != nullptr) {
    threadCapture->push_back(LogLine{level, std::string(text)});
    return;
  }
  LogState& state = State();
  for (const LogState::Observer& observer : state.observers) {
    if (observer.call != nullptr) observer.call(observer.context, level, text);
  }
  if (state.echo && level >= state.minimumEchoLevel) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  const std::uint64_t serial = WritingSerial();
  if (state.lines.size() < kHistoryCapacity) {
    if (state.lines.capacity() < kHistoryCapacity) state.lines.reserve(kHistoryCapacity);
    LogLine& line = state.lines.emplace_back(LogLine{level, {}, serial});
    line.text.reserve(std::max(text.size(), kSlotReserve));
    line.text.assign(text);
    return;
  }
  LogLine& slot = state.lines[state.oldest];
  slot.level = level;
  slot.text.assign(text);
  slot.engineSerial = serial;
  state.oldest = (state.oldest + 1) % kHistoryCapacity;
}

std::vector<LogLine> Log::History() { return HistoryOf(CurrentView()); }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

std::size_t Log::Count(std::string_view fragment) { return CountOf(CurrentView(), fragment); }

std::vector<LogLine> Log::History(const Engine& engine) { return HistoryOf(engine.serial()); }

bool Log::Contains(const Engine& engine, std::string_view fragment) { return Count(engine, fragment) > 0; }

std::size_t Log::Count(const Engine& engine, std::string_view fragment) { return CountOf(engine.serial(), fragment); }

void Log::ClearHistory() {
  // The vector keeps its capacity, but the slots' texts are freed. The start must go back to 0 as
  // well, since Write appends until the ring is full and reading would otherwise begin in the
  // middle.
  State().lines.clear();
  State().oldest = 0;
}

std::size_t Log::HistoryCapacity() { return kHistoryCapacity; }

void Log::SetEcho(bool echoToStderr) { State().echo = echoToStderr; }

void Log::SetMinimumEchoLevel(LogLevel level) { State().minimumEchoLevel = level; }

bool Log::AddLineObserver(LineObserver observer, void* context) {
  for (LogState::Observer& slot : State().observers) {
    if (slot.call == nullptr) {
      slot = {observer, context};
      return true;
    }
  }
  return false;
}

void Log::RemoveLineObserver(LineObserver observer, void* context) {
  for (LogState::Observer& slot : State().observers) {
    if (slot.call == observer && slot.context == context) slot = {};
  }
}

Log::ThreadCapture::ThreadCapture(std::vector<LogLine>& into) : outer_(threadCapture) { threadCapture = &into; }

Log::ThreadCapture::~ThreadCapture() { threadCapture = outer_; }

// Remembers the enclosing scope's serial so that nested scopes restore it; they must end in
// reverse order of creation.
Log::EngineScope::EngineScope(const Engine& engine) : outer_(State().scopedSerial) {
  State().scopedSerial = engine.serial();
}

Log::EngineScope::~EngineScope() { State().scopedSerial = outer_; }

}  // namespace engine
