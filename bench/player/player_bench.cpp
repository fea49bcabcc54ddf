// The player's costs: one frame of the player (stick read relative to the camera, motor step,
// animation with the hand IK on the collector's grip, camera follow) and a crowd of 20 animated
// figures. Counters report heap allocations per frame once running.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/alloc_counter.h"
#include "content/characters/figure_motion.h"
#include "content/characters/figure_rig.h"
#include "content/characters/player_blueprint.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/collector_controller.h"
#include "game/characters/player_controller.h"
#include "game/characters/player_input_handler.h"

namespace {

// Measures whole engine frames at 60 per second, once for a complete player setup and once for a
// crowd of figures. Both benchmarks build their scene, run warm-up frames, then open a single
// AllocationScope that spans the entire timed loop and divide its count by the frames run.
// PlayerScene owns the engine and the wired-up objects, and its Frame() feeds a scripted stick
// before stepping; the crowd benchmark has no physics or input system and drives the animators
// directly.
constexpr float kFrame = 1.0f / 60.0f;

struct PlayerScene {
  PlayerScene() {
    engine::Log::SetEcho(false);
    // Systems go in before any object is created, so the components find them when they start.
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    input = &engine.AddSystem(std::make_unique<engine::InputSystem>());
    engine::Scene& scene = engine.scene();
    engine::GameObject& ground = scene.CreateObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});
    engine::GameObject& view = scene.CreateObject("Main Camera");
    view.transform().SetPosition({0, 14, -10});
    view.transform().SetRotation(engine::Euler(50, 0, 0));
    view.AddComponent<engine::Camera>();
    camera = &view.AddComponent<CameraThirdPerson>();
    scene.CreateObject("Joystick").AddComponent<engine::Joystick>();
    content::RegisterPlayerBlueprint(engine.blueprints());
    player = scene.Instantiate("Player")->GetComponent<PlayerController>();
    // The player steers relative to this camera, so it is connected before the first step.
    player->playerInputs->camera = camera;
    engine::GameObject& tool = scene.CreateObject("Collector");
    auto& collector = tool.AddComponent<CollectorController>();
    collector.handle = &scene.CreateObject("Grip", &tool.transform()).transform();
    collector.handle->SetLocalPosition({0, 0, 0.1f});
    // One step runs with the player empty-handed; the collector is handed over only afterwards.
    engine.Step(kFrame);
    player->SetCleaner(&collector);
  }
  // Walks in a slow circle, so the motor, the turn and the blend all work every frame.
  void Frame() {
    ++frame;
    // At 0.01 radians a frame a full circle takes about 628 frames, or 10.5 s. Sine and cosine
    // together always have length 1, so the stick stays fully deflected while its direction turns.
    const float angle = static_cast<float>(frame) * 0.01f;
    input->state().SetScriptedStick({std::sin(angle), std::cos(angle)});
    engine.Step(kFrame);
  }
  // Shares its name with the namespace; engine:: still works in the members above because lookup
  // before :: ignores variables.
  engine::Engine engine;
  engine::InputSystem* input = nullptr;
  CameraThirdPerson* camera = nullptr;
  PlayerController* player = nullptr;
  long frame = 0;
};

void BM_PlayerFrame(benchmark::State& state) {
  PlayerScene scene;
  // Two seconds of walking, to let buffers grow and the motion get going before allocations are
  // counted.
  for (int i = 0; i < 120; ++i) scene.Frame();
  const bench::AllocationScope allocations;
  std::int64_t frames = 0;
  for (auto _ : state) {
    scene.Frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);

// Twenty figures whose "Vertical" sweeps idle, walk and run, two of them in the carrying pose.
void BM_TwentyAnimatedFigures(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine engine;
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < 20; ++i) {
    engine::GameObject& figure = engine.scene().CreateObject("Figure");
    figure.transform().SetPosition({i * 1.5f, 0, 0});
    content::BuildFigureRig(figure);
    auto& animator = figure.AddComponent<engine::Animator>();
    animator.SetController(content::FigureAnimatorController());
    if (i % 10 == 0) animator.SetLayerWeight(content::kCarryLayer, 1);
    animators.push_back(&animator);
  }
  long frame = 0;
  auto step = [&] {
    ++frame;
    for (std::size_t i = 0; i < animators.size(); ++i) {
      animators[i]->SetFloat("Vertical",
                             0.5f + 0.5f * std::sin(static_cast<float>(frame + static_cast<long>(i) * 7) * 0.02f));
    }
    engine.Step(kFrame);
  };
  for (int i = 0; i < 60; ++i) step();
  const bench::AllocationScope allocations;
  std::int64_t frames = 0;
  for (auto _ : state) {
    step();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
}
BENCHMARK(BM_TwentyAnimatedFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
