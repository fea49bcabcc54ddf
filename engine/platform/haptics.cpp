#include "engine/platform/haptics.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct History {
  std::array<HapticPattern, Haptics::kHistoryCapacity> patterns{};
  std::size_t next = 0;
  std::size_t count = 0;
};

History& RecentHistory() {
  static History history;
  return history;
}

Uint16 Motor(float strength) { return static_cast<Uint16>(strength * 65535.0f); }

// The first gamepad someone (the input system) has opened; SDL keeps it until it is closed.
SDL_GameController* OpenGamepad() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) return pad;
  }
  return nullptr;
}

}  // namespace

Rumble RumbleOf(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection: return {0.0f, 0.25f, 20};
    case HapticPattern::Light: return {0.2f, 0.35f, 40};
    case HapticPattern::Medium: return {0.45f, 0.6f, 60};
    case HapticPattern::Heavy: return {0.9f, 0.9f, 90};
    case HapticPattern::Success: return {0.4f, 0.8f, 150};
    case HapticPattern::Failure: return {1.0f, 0.5f, 250};
  }
  return {};
}

std::string_view HapticPatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection: return "Selection";
    case HapticPattern::Light: return "Light";
    case HapticPattern::Medium: return "Medium";
    case HapticPattern::Heavy: return "Heavy";
    case HapticPattern::Success: return "Success";
    case HapticPattern::Failure: return "Failure";
  }
  return "";
}

bool Haptics::Play(HapticPattern pattern) {
  History& history = RecentHistory();
  history.patterns[history.next] = pattern;
  history.next = (history.next + 1) % kHistoryCapacity;
  history.count = std::min(history.count + 1, kHistoryCapacity);

  SDL_GameController* pad = OpenGamepad();
  if (pad == nullptr) return false;
  const Rumble rumble = RumbleOf(pattern);
  return SDL_GameControllerRumble(pad, Motor(rumble.lowFrequency), Motor(rumble.highFrequency),
                                  static_cast<Uint32>(rumble.milliseconds)) == 0;
}

std::vector<HapticPattern> Haptics::RecentPatterns() {
  const History& history = RecentHistory();
  std::vector<HapticPattern> patterns;
  patterns.reserve(history.count);
  const std::size_t oldest = (history.next + kHistoryCapacity - history.count) % kHistoryCapacity;
  for (std::size_t i = 0; i < history.count; ++i) patterns.push_back(history.patterns[(oldest + i) % kHistoryCapacity]);
  return patterns;
}

void Haptics::ClearRecentPatterns() { RecentHistory() = History{}; }

}  // namespace engine
