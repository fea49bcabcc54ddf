#include "game/data/unix_clock.h"

#include <chrono>

namespace {

std::function<std::int64_t()>& Source() {
  // Built on first use, so static initialisation order does not matter.
  static std::function<std::int64_t()> source;
  return source;
}

}  // namespace

std::int64_t UnixClock::Now() {
  if (Source()) return Source()();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void UnixClock::SetSource(std::function<std::int64_t()> source) { Source() = std::move(source); }
