#pragma once

#include <cstdint>
#include <functional>

// Wall-clock Unix time in whole seconds (UTC), for start stamps and kept-aside file names.
// Tests may replace the source to measure durations exactly.
class UnixClock {
 public:
  static std::int64_t Now();
  static void SetSource(std::function<std::int64_t()> source);  // empty: the system clock
};
