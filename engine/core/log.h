#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  std::uint64_t engineSerial = 0;  // the engine the line was logged in (see Log); 0: none
};

// The engine's log. Lines go to stderr (unless muted) and into one bounded history that tests
// read. A line belongs to the engine being made, running its frame, passing on a focus change or
// going away when it is written, else to the current engine, else to none. An engine sees its own
// lines and those that belong to none (logged before any engine existed or between two), never
// another engine's.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, std::forward<Args>(args)...);
  }

  static void Write(LogLevel level, std::string_view text);

  // What the current engine sees, oldest first (at most HistoryCapacity() lines); with no engine
  // alive, every line.
  static std::vector<LogLine> History();
  static bool Contains(std::string_view fragment);
  static std::size_t Count(std::string_view fragment);
  // What the given engine sees: its own lines and those of no engine.
  static std::vector<LogLine> History(const Engine& engine);
  static bool Contains(const Engine& engine, std::string_view fragment);
  static std::size_t Count(const Engine& engine, std::string_view fragment);
  static void ClearHistory();
  static std::size_t HistoryCapacity();

  static void SetEcho(bool echoToStderr);
  // Called with every line as it is written, for the run's own watchers (at most a few at once;
  // adding one more than there is room for returns false).
  using LineObserver = void (*)(void* context, LogLevel level, std::string_view text);
  static bool AddLineObserver(LineObserver observer, void* context);
  static void RemoveLineObserver(LineObserver observer, void* context);
  static void SetMinimumEchoLevel(LogLevel level);

  // While alive, the lines this thread writes are kept in `into` instead of being logged: a worker
  // thread (the log is the game thread's) hands them over for the game thread to Write later.
  class ThreadCapture {
   public:
    explicit ThreadCapture(std::vector<LogLine>& into);
    ThreadCapture(const ThreadCapture&) = delete;
    ThreadCapture& operator=(const ThreadCapture&) = delete;
    ~ThreadCapture();

   private:
    std::vector<LogLine>* outer_;
  };

  // While alive, the lines written belong to the given engine, whichever engine is current.
  class EngineScope {
   public:
    explicit EngineScope(const Engine& engine);
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;
    ~EngineScope();

   private:
    std::uint64_t outer_;
  };

 private:
  // Formats on the stack (long lines spill to the heap), so a logged line costs no allocation
  // once the history's slot for it is large enough.
  template <class... Args>
  static void Format(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    fmt::memory_buffer buffer;
    fmt::format_to(std::back_inserter(buffer), format, std::forward<Args>(args)...);
    Write(level, std::string_view(buffer.data(), buffer.size()));
  }
};

}  // namespace engine
