// One frame of input reading in steady play: events arrive, the state is rebuilt, joysticks
// follow their fingers. Reports heap allocations per frame (expected: 0).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "tests/engine/input/sdl_events.h"

namespace {

using engine::testing::Finger;
using engine::testing::Key;

void BM_InputFrameWithDragAndKeys(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine engine;
  auto& input = engine.AddSystem(std::make_unique<engine::InputSystem>());
  input.SetScreenSize({1080, 1920});
  auto& joystick = engine.scene().CreateObject("Joystick").AddComponent<engine::Joystick>();
  joystick.SetArea({{0, 0}, {1080, 960}});
  joystick.SetMode(engine::JoystickMode::Floating);
  // Both fingers go down before the loop and are never lifted, so the loop measures drags already
  // under way.
  input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.8f));
  input.HandleEvent(Finger(SDL_FINGERDOWN, 2, 0.2f, 0.1f));
  engine.Step(1.0f / 60);

  SDL_Event key = Key(SDL_KEYDOWN, SDLK_w);
  std::uint64_t frames = 0;
  // Counting starts after the setup and the first step, which keeps their allocations out of the
  // figure.
  const bench::AllocationScope allocations;
  float x = 0.5f;
  for (auto _ : state) {
    // Sweeps from 0.3 to just over 0.7 in steps of 0.01 and jumps back, so the fingers have moved
    // in every frame.
    x = x > 0.7f ? 0.3f : x + 0.01f;
    input.HandleEvent(Finger(SDL_FINGERMOTION, 1, x, 0.75f));
    input.HandleEvent(Finger(SDL_FINGERMOTION, 2, 0.2f, x));
    // Flips before sending: the first event is a release, the next a press, so the key changes
    // state each frame.
    key.type = key.type == SDL_KEYDOWN ? SDL_KEYUP : SDL_KEYDOWN;
    input.HandleEvent(key);
    engine.Step(1.0f / 60);
    benchmark::DoNotOptimize(joystick.Horizontal());
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
}
BENCHMARK(BM_InputFrameWithDragAndKeys);

}  // namespace
