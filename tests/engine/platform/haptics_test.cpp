#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/platform/haptics.h"
#include "tests/engine/input/virtual_gamepad.h"

namespace engine {
namespace {

using enum HapticPattern;

// The patterns are remembered by the engine they are played in: the current one for the facade.
TEST(HapticsTest, WithoutAGamepadNothingRumblesButPatternsAreRemembered) {
  Engine engine;
  EXPECT_FALSE(Haptics::Play(Light));
  EXPECT_FALSE(Haptics::Play(Success));
  EXPECT_EQ(Haptics::RecentPatterns(), (std::vector<HapticPattern>{Light, Success}));
}

TEST(HapticsTest, HistoryKeepsOnlyTheMostRecentPatterns) {
  Engine engine;
  // Fills the history exactly, so the two plays below push out the two oldest entries and the
  // front is still Light.
  for (std::size_t i = 0; i < Haptics::kHistoryCapacity; ++i) Haptics::Play(Light);
  Haptics::Play(Heavy);
  Haptics::Play(Failure);
  const auto recent = Haptics::RecentPatterns();
  ASSERT_EQ(recent.size(), Haptics::kHistoryCapacity);
  EXPECT_EQ(recent[recent.size() - 2], Heavy);
  EXPECT_EQ(recent.back(), Failure);
  EXPECT_EQ(recent.front(), Light);
}

TEST(HapticsTest, EachPatternRumblesAnOpenGamepadWithItsOwnStrength) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  {
    testing::VirtualGamepad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    SDL_GameController* opened = SDL_GameControllerOpen(pad.deviceIndex);  // as the input system does
    ASSERT_NE(opened, nullptr) << SDL_GetError();
    Uint16 previousHigh = 0;
    for (HapticPattern pattern : {Selection, Light, Medium, Heavy}) {
      EXPECT_TRUE(Haptics::Play(pattern)) << HapticPatternName(pattern);
      EXPECT_EQ(pad.lowRumble, static_cast<Uint16>(RumbleOf(pattern).lowFrequency * 65535.0f))
          << HapticPatternName(pattern);
      EXPECT_GT(pad.highRumble, previousHigh) << "impacts grow stronger: " << HapticPatternName(pattern);
      previousHigh = pad.highRumble;
    }
    for (HapticPattern pattern : {Success, Failure}) {
      EXPECT_TRUE(Haptics::Play(pattern));
      EXPECT_GT(RumbleOf(pattern).milliseconds, RumbleOf(Heavy).milliseconds) << "notifications last longer";
    }
    SDL_GameControllerClose(opened);
  }
  EXPECT_FALSE(Haptics::Play(Heavy));  // unplugged
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace engine
