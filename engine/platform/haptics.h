#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/frame_system.h"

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

// One engine's vibration feedback. A pattern becomes a short rumble of the first connected
// gamepad that the input system has opened; without one nothing is felt. Every pattern asked for
// is remembered (the most recent kHistoryCapacity) so tests can read what would have been felt.
class HapticsState final : public EngineService {
 public:
  static constexpr std::size_t kHistoryCapacity = 32;

  static HapticsState& Of(Engine& engine);

  // True when a gamepad rumbled.
  bool Play(HapticPattern pattern);
  std::vector<HapticPattern> RecentPatterns() const;  // oldest first
  void ClearRecentPatterns();

 private:
  std::array<HapticPattern, kHistoryCapacity> patterns_{};
  std::size_t next_ = 0;
  std::size_t count_ = 0;
};

// The current engine's haptics, for game code without an engine at hand. Without an engine a
// pattern still rumbles, and nothing is remembered.
class Haptics {
 public:
  static constexpr std::size_t kHistoryCapacity = HapticsState::kHistoryCapacity;

  static bool Play(HapticPattern pattern);
  static std::vector<HapticPattern> RecentPatterns();
  static void ClearRecentPatterns();
};

}  // namespace engine
