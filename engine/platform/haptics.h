#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

enum class HapticPattern { Selection, Light, Medium, Heavy, Success, Failure };

// How a pattern feels on a gamepad: motor strengths 0..1 and a duration.
struct Rumble {
  float lowFrequency = 0;
  float highFrequency = 0;
  int milliseconds = 0;
};

Rumble RumbleOf(HapticPattern pattern);
std::string_view HapticPatternName(HapticPattern pattern);

// Vibration feedback. A pattern becomes a short rumble of the first connected gamepad that the
// input system has opened; without one nothing is felt. Every pattern asked for is remembered
// (the most recent kHistoryCapacity) so tests can read what would have been felt.
class Haptics {
 public:
  static constexpr std::size_t kHistoryCapacity = 32;

  // True when a gamepad rumbled.
  static bool Play(HapticPattern pattern);
  static std::vector<HapticPattern> RecentPatterns();  // oldest first
  static void ClearRecentPatterns();
};

}  // namespace engine
