#include "engine/audio/game_time_device.h"

#include <SDL.h>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <cstring>

namespace engine::game_time_device {
namespace {

#ifndef __EMSCRIPTEN__
// SDL counts open devices from 1 in a small table: this number names none of them, so the calls
// the mixer makes with it (pause, lock, close) do nothing.
constexpr SDL_AudioDeviceID kDeviceId = 0x40000000u;
using OpenFunction = SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);
#endif

struct Device {
  bool armed = false;
  bool open = false;
  SDL_AudioCallback callback = nullptr;
  void* userdata = nullptr;
};

Device& State() {
  static Device device;
  return device;
}

}  // namespace

void Arm(bool armed) { State().armed = armed; }

bool isOpen() { return State().open; }

void Mix(std::span<std::uint8_t> stream) {
  const Device& device = State();
  std::memset(stream.data(), 0, stream.size());
  if (device.open && device.callback != nullptr) {
    device.callback(device.userdata, stream.data(), static_cast<int>(stream.size()));
  }
}

}  // namespace engine::game_time_device

// A browser page links SDL statically and has no headless runs: its mixer always opens SDL's own
// device, so there is nothing to stand in for.
#ifndef __EMSCRIPTEN__
extern "C" {

// SDL_mixer opens its device here; unless the game-time device is armed, SDL's own opens it.
SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture, const SDL_AudioSpec* desired,
                                      SDL_AudioSpec* obtained, int allowed_changes) {
  using namespace engine::game_time_device;
  Device& state = State();
  if (state.armed && iscapture == 0 && desired != nullptr) {
    state.callback = desired->callback;
    state.userdata = desired->userdata;
    state.open = true;
    if (obtained != nullptr) {
      *obtained = *desired;
      obtained->size =
          static_cast<Uint32>(desired->samples) * desired->channels * SDL_AUDIO_BITSIZE(desired->format) / 8;
      obtained->silence = 0;
    }
    return kDeviceId;
  }
  static const auto real = reinterpret_cast<OpenFunction>(::dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
  if (real == nullptr) {
    SDL_SetError("SDL_OpenAudioDevice is not to be found");
    return 0;
  }
  return real(device, iscapture, desired, obtained, allowed_changes);
}

// The mixer closes its device through this as well; SDL's own closes every other.
void SDL_CloseAudioDevice(SDL_AudioDeviceID id) {
  using namespace engine::game_time_device;
  if (id == kDeviceId) {
    State() = Device{};
    return;
  }
  static const auto real = reinterpret_cast<void (*)(SDL_AudioDeviceID)>(::dlsym(RTLD_NEXT, "SDL_CloseAudioDevice"));
  if (real != nullptr) real(id);
}
}
#endif
