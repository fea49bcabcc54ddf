#pragma once

#include <cstdint>
#include <span>

namespace engine::game_time_device {

// A sound device that plays nowhere and mixes only when asked, so a run without a device (a
// headless capture) mixes by game time instead of the wall clock. While armed, the next audio
// device the mixer opens is this one: the engine defines SDL_OpenAudioDevice, which SDL_mixer
// calls to open its device, and hands every other open on to SDL's own. Main thread only.
void Arm(bool armed);
// The mixer has opened this device (and not closed it since).
bool isOpen();
// Runs the mixer once over `stream`, as a device's thread would: its bytes in the mixer's format.
void Mix(std::span<std::uint8_t> stream);

}  // namespace engine::game_time_device
