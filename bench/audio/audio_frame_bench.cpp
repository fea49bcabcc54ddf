// Audio in steady play on the dummy driver: the per-frame mix update of many placed sounds,
// replaying pooled sources at changing pitches, and a frame of a sound pool at its limits. Reports heap allocations
// (expected: 0 once warm).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_counter.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

struct AudioScene {
  explicit AudioScene(int sources) {
    engine::Log::SetEcho(false);
    system = &engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioSettings{.useDummyDriver = true}));
    engine.scene().CreateObject("Ears").AddComponent<engine::AudioListener>();
    const auto clip = engine::synth::Explosion();
    for (int i = 0; i < sources; ++i) {
      auto& object = engine.scene().CreateObject("Speaker");
      object.transform().SetPosition({static_cast<float>(i) - sources / 2.0f, 0, 5});
      auto& source = object.AddComponent<engine::AudioSource>();
      source.SetClip(clip);
      source.SetLoop(true);
      source.SetSpatialBlend(1);
      source.SetMaxDistance(30);
      this->sources.push_back(&source);
    }
  }
  engine::Engine engine;
  engine::AudioSystem* system = nullptr;
  std::vector<engine::AudioSource*> sources;
};

void BM_AudioFrameWithPlacedSounds(benchmark::State& state) {
  AudioScene scene(static_cast<int>(state.range(0)));
  for (auto* source : scene.sources) source->Play();
  scene.engine.Step(1.0f / 60);
  std::uint64_t frames = 0;
  const bench::AllocationScope allocations;
  for (auto _ : state) {
    for (auto* source : scene.sources) source->transform().Translate({0.01f, 0, 0});
    scene.engine.Step(1.0f / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
}
BENCHMARK(BM_AudioFrameWithPlacedSounds)->Arg(8)->Arg(24);

void BM_ReplayWithRisingPitch(benchmark::State& state) {
  AudioScene scene(6);
  float pitch = 1;
  for (auto* source : scene.sources) source->Play();
  std::uint64_t plays = 0;
  const bench::AllocationScope allocations;
  for (auto _ : state) {
    pitch = pitch >= 3 ? 1 : pitch + 0.1f;
    auto* source = scene.sources[plays % scene.sources.size()];
    source->SetPitch(pitch);
    source->Play();
    ++plays;
  }
  state.counters["allocs_per_play"] = static_cast<double>(allocations.Count()) / static_cast<double>(plays);
}
BENCHMARK(BM_ReplayWithRisingPitch);

// A frame of a sound pool at its limits: every mixer channel busy, eight sources restarted at a
// rising pitch (the oldest sound making way each time), three one-shots over them, then the frame.
void BM_SoundPoolAtItsLimits(benchmark::State& state) {
  AudioScene scene(24);
  const auto pop = engine::synth::Pop();
  for (auto* source : scene.sources) source->Play();
  scene.engine.Step(1.0f / 60);
  float pitch = 1;
  std::size_t next = 0;
  std::uint64_t frames = 0;
  const bench::AllocationScope allocations;
  for (auto _ : state) {
    for (int i = 0; i < 8; ++i) {
      pitch = pitch >= 2.5f ? 0.8f : pitch + 0.05f;
      auto* source = scene.sources[next++ % scene.sources.size()];
      source->SetPitch(pitch);
      source->Play();
    }
    for (int i = 0; i < 3; ++i)
      scene.sources[(next + static_cast<std::size_t>(i)) % scene.sources.size()]->PlayOneShot(pop, 0.5f);
    scene.engine.Step(1.0f / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
  state.counters["playing"] = scene.system->playingCount();
}
BENCHMARK(BM_SoundPoolAtItsLimits)->Unit(benchmark::kMicrosecond);

}  // namespace
