#pragma once

#include <limits>

// Counters that stop at the ends of int instead of wrapping round (money, the mission count).
inline int SaturatingAdd(int value, int change) {
  int sum = 0;
  if (!__builtin_add_overflow(value, change, &sum)) return sum;
  return change > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
