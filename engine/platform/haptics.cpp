#include "engine/platform/haptics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {
namespace {

// Strength must lie in 0..1, as a larger product would not fit in 16 bits. 0.25 gives 16383, the
// fraction being cut off.
Uint16 Motor(float strength) { return static_cast<Uint16>(strength * 65535.0f); }

// The first gamepad someone (the input system) has opened; SDL keeps it until it is closed.
SDL_GameController* OpenGamepad() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    // The lookup gives null for a controller nobody has opened, so the search moves on. Nothing is
    // opened here, so callers have nothing to close.
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) return pad;
  }
  return nullptr;
}

bool RumbleGamepad(HapticPattern pattern) {
  SDL_GameController* pad = OpenGamepad();
  if (pad == nullptr) return false;
  const Rumble rumble = RumbleOf(pattern);
  // SDL returns 0 on success, so a pad that cannot rumble gives false.
  return SDL_GameControllerRumble(pad, Motor(rumble.lowFrequency), Motor(rumble.highFrequency),
                                  static_cast<Uint32>(rumble.milliseconds)) == 0;
}

// Per pattern: its name in the log and how it feels on a gamepad.
struct PatternRow {
  HapticPattern pattern;
  std::string_view name;
  Rumble rumble;
};
constexpr PatternRow kPatterns[] = {
    {HapticPattern::Selection, "Selection", {0.0f, 0.25f, 20}}, {HapticPattern::Light, "Light", {0.2f, 0.35f, 40}},
    {HapticPattern::Medium, "Medium", {0.45f, 0.6f, 60}},       {HapticPattern::Heavy, "Heavy", {0.9f, 0.9f, 90}},
    {HapticPattern::Success, "Success", {0.4f, 0.8f, 150}},     {HapticPattern::Failure, "Failure", {1.0f, 0.5f, 250}},
};

const PatternRow* RowOf(HapticPattern pattern) {
  for (const PatternRow& row : kPatterns) {
    if (row.pattern == pattern) return &row;
  }
  return nullptr;
}

}  // namespace

Rumble RumbleOf(HapticPattern pattern) {
  const PatternRow* row = RowOf(pattern);
  return row ? row->rumble : Rumble{};
}

std::string_view HapticPatternName(HapticPattern pattern) {
  const PatternRow* row = RowOf(pattern);
  return row ? row->name : std::string_view{};
}

HapticsState& HapticsState::Of(Engine& engine) { return engine.service<HapticsState>(); }

bool HapticsState::Play(HapticPattern pattern) {
  patterns_[next_] = pattern;
  // Once the ring is full, next_ points at the oldest entry, which the next call overwrites.
  next_ = (next_ + 1) % kHistoryCapacity;
  count_ = std::min(count_ + 1, kHistoryCapacity);
  return RumbleGamepad(pattern);
}

std::vector<HapticPattern> HapticsState::RecentPatterns() const {
  std::vector<HapticPattern> patterns;
  patterns.reserve(count_);
  // After 5 plays this is (5 + 32 - 5) % 32 = 0; after 40, next_ is 8 and count_ 32, so the oldest
  // is slot 8. Adding the capacity first keeps the unsigned value from going below zero.
  const std::size_t oldest = (next_ + kHistoryCapacity - count_) % kHistoryCapacity;
  for (std::size_t i = 0; i < count_; ++i) patterns.push_back(patterns_[(oldest + i) % kHistoryCapacity]);
  return patterns;
}

// The slots keep their old values, but with count_ at zero they are not read.
void HapticsState::ClearRecentPatterns() { next_ = count_ = 0; }

bool Haptics::Play(HapticPattern pattern) {
  Engine* current = Engine::CurrentOrNull();
  // The fallback skips the history, since the ring belongs to an engine.
  return current ? HapticsState::Of(*current).Play(pattern) : RumbleGamepad(pattern);
}

std::vector<HapticPattern> Haptics::RecentPatterns() {
  Engine* current = Engine::CurrentOrNull();
  return current ? HapticsState::Of(*current).RecentPatterns() : std::vector<HapticPattern>{};
}

void Haptics::ClearRecentPatterns() {
  if (Engine* current = Engine::CurrentOrNull()) HapticsState::Of(*current).ClearRecentPatterns();
}

}  // namespace engine
