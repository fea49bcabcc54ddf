// Physics costs: settling boxes through the engine against raw Bullet, overlap queries among
// many static colliders, and one character motor step. Counters report heap allocations.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motor/kinematic_character_motor.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

using namespace engine;

// Times physics work at several scales and reports heap allocations beside the time. The settling
// benchmarks drive EngineScene and RawScene through the same SettleSeconds loop, with identical
// start positions from BoxStart, so their results can be compared. The remaining benchmarks each
// build a fresh Engine, add PhysicsWorld before creating objects, take at least one warm-up step
// and only then enter the timed loop. Allocation counts come from an AllocationScope around the
// measured calls and are divided into per-step or per-query counters.
constexpr int kBoxesPerSide = 10;  // 1000 boxes
constexpr int kSettleSteps = 200;  // four seconds: the pile has come to rest
constexpr int kSteadySteps = 50;   // counted for allocations once resting
constexpr float kStep = 0.02f;

// Centres the grid on the origin: x and z run from (0 - 4.5) * 1.2 = -5.4 to 5.4, y from 0.6 to
// 11.4. Unit boxes thus start 0.2 apart, the lowest layer 0.1 above the ground's top at y = 0. The
// 4.5 is half of kBoxesPerSide - 1 and has to change with it.
glm::vec3 BoxStart(int x, int y, int z) { return {(x - 4.5f) * 1.2f, 0.6f + y * 1.2f, (z - 4.5f) * 1.2f}; }

// ---- 1000 boxes through the engine

struct EngineScene {
  EngineScene() : engine(), world(engine.AddSystem(std::make_unique<PhysicsWorld>())) {
    GameObject& ground = engine.scene().CreateObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({100, 1, 100});
    for (int x = 0; x < kBoxesPerSide; ++x) {
      for (int y = 0; y < kBoxesPerSide; ++y) {
        for (int z = 0; z < kBoxesPerSide; ++z) {
          GameObject& box = engine.scene().CreateObject("Box");
          box.transform().SetPosition(BoxStart(x, y, z));
          box.AddComponent<BoxCollider>();
          box.AddComponent<Rigidbody>();
        }
      }
    }
  }
  void Step() { engine.Step(kStep); }
  // Must stay declared before world: members initialise in declaration order, and world's
  // initialiser calls engine.AddSystem.
  Engine engine;
  PhysicsWorld& world;
};

// ---- The same through Bullet alone

struct RawScene {
  RawScene()
      : dispatcher(&configuration),
        world(&dispatcher, &broadphase, &solver, &configuration),
        ground({50, 0.5f, 50}),
        box({0.5f, 0.5f, 0.5f}) {
    world.setGravity({0, -9.81f, 0});
    btRigidBody::btRigidBodyConstructionInfo groundInfo(0, nullptr, &ground);
    groundInfo.m_startWorldTransform.setOrigin({0, -0.5f, 0});
    bodies.push_back(std::make_unique<btRigidBody>(groundInfo));
    world.addRigidBody(bodies.back().get());
    btVector3 inertia;
    box.calculateLocalInertia(1, inertia);
    for (int x = 0; x < kBoxesPerSide; ++x) {
      for (int y = 0; y < kBoxesPerSide; ++y) {
        for (int z = 0; z < kBoxesPerSide; ++z) {
          btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &box, inertia);
          const glm::vec3 start = BoxStart(x, y, z);
          info.m_startWorldTransform.setOrigin({start.x, start.y, start.z});
          info.m_angularDamping = 0.05f;
          bodies.push_back(std::make_unique<btRigidBody>(info));
          world.addRigidBody(bodies.back().get());
        }
      }
    }
  }
  ~RawScene() {
    for (auto& body : bodies) world.removeRigidBody(body.get());
  }
  void Step() { world.stepSimulation(kStep, 0, kStep); }

  // The order of these members matters: dispatcher takes a pointer to configuration, and world
  // takes pointers to the four above it, so they must be built earlier and outlive it.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  btBoxShape ground;
  btBoxShape box;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
};

// Runs all 200 steps and returns their wall time, but counts allocations only in the last 50, when
// growth during the fall and the first contacts is over. The count is handed back through
// steadyAllocations, overwriting what was there.
template <class Scene>
double SettleSeconds(Scene& scene, std::uint64_t& steadyAllocations) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kSettleSteps - kSteadySteps; ++i) scene.Step();
  bench::AllocationScope steady;
  for (int i = 0; i < kSteadySteps; ++i) scene.Step();
  steadyAllocations = steady.Count();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Scene>
void BM_SettleBoxes(benchmark::State& state) {
  Log::SetEcho(false);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    state.ResumeTiming();
    SettleSeconds(*scene, allocations);
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["time_per_step"] =
      benchmark::Counter(static_cast<double>(kSettleSteps) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
  state.counters["resting_allocs_per_step"] = static_cast<double>(allocations) / kSteadySteps;
}
BENCHMARK_TEMPLATE(BM_SettleBoxes, EngineScene)->Name("BM_SettleBoxes/engine")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SettleBoxes, RawScene)->Name("BM_SettleBoxes/raw_bullet")->Unit(benchmark::kMillisecond);

// Both in one run, alternating, so the ratio compares like with like.
void BM_SettleBoxesEngineOverRaw(benchmark::State& state) {
  Log::SetEcho(false);
  double engineSeconds = 0;
  double rawSeconds = 0;
  std::uint64_t allocations = 0;
  // The separate blocks destroy one scene before the other is built, so the two never share memory
  // or caches as live worlds. Construction falls inside the benchmark's own timing here; the
  // counters rely on SettleSeconds' clock, which leaves it out.
  for (auto _ : state) {
    {
      RawScene raw;
      rawSeconds += SettleSeconds(raw, allocations);
    }
    {
      EngineScene scene;
      engineSeconds += SettleSeconds(scene, allocations);
    }
  }
  state.counters["engine_ms"] = engineSeconds * 1e3 / static_cast<double>(state.iterations());
  state.counters["raw_ms"] = rawSeconds * 1e3 / static_cast<double>(state.iterations());
  state.counters["ratio"] = engineSeconds / rawSeconds;
}
BENCHMARK(BM_SettleBoxesEngineOverRaw)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- Overlap queries among 5000 static colliders

constexpr int kStaticColliders = 5000;
// Queries per iteration; the time and allocation totals are divided by this times the iteration
// count.
constexpr int kQueries = 10000;

void BM_OverlapSphere(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  PhysicsWorld& world = engine.AddSystem(std::make_unique<PhysicsWorld>());
  for (int i = 0; i < kStaticColliders; ++i) {
    GameObject& object = engine.scene().CreateObject("Debris");
    object.SetLayer(i % 2 == 0 ? 12 : 10);
    object.transform().SetPosition(
        {Random::Range(-50.0f, 50.0f), Random::Range(0.0f, 2.0f), Random::Range(-50.0f, 50.0f)});
    if (i % 2 == 0) {
      object.AddComponent<SphereCollider>().SetRadius(0.3f);
    } else {
      object.AddComponent<BoxCollider>().SetSize({0.6f, 0.6f, 0.6f});
    }
  }
  for (int i = 0; i < 10; ++i) engine.Step(kStep);  // a level some time after loading
  std::vector<glm::vec3> centres(kQueries);
  for (glm::vec3& centre : centres) centre = {Random::Range(-50.0f, 50.0f), 1, Random::Range(-50.0f, 50.0f)};
  std::array<Collider*, 100> buffer{};
  std::uint64_t allocations = 0;
  std::int64_t found = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    for (const glm::vec3& centre : centres) found += world.OverlapSphere(centre, 1.5f, buffer, LayerBit(12));
    allocations += scope.Count();
  }
  const double queries = static_cast<double>(kQueries) * static_cast<double>(state.iterations());
  state.counters["time_per_query"] = benchmark::Counter(
      queries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
  state.counters["allocs_per_query"] = static_cast<double>(allocations) / queries;
  state.counters["hits_per_query"] = static_cast<double>(found) / queries;
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMillisecond);

// A step of a level at rest: 5000 static colliders to check for moves, nothing to simulate.
void BM_StepAmongStatics(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  for (int i = 0; i < kStaticColliders; ++i) {
    GameObject& object = engine.scene().CreateObject("Debris");
    object.transform().SetPosition(
        {Random::Range(-50.0f, 50.0f), Random::Range(0.0f, 2.0f), Random::Range(-50.0f, 50.0f)});
    object.AddComponent<BoxCollider>().SetSize({0.6f, 0.6f, 0.6f});
  }
  engine.Step(kStep);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    engine.Step(kStep);
    allocations += scope.Count();
  }
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepAmongStatics)->Unit(benchmark::kMicrosecond);

// ---- Trigger bookkeeping: visitors walking in and out of zones

void BM_TriggerStep(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  std::vector<Transform*> visitors;
  for (int i = 0; i < 100; ++i) {
    GameObject& zone = engine.scene().CreateObject("Zone");
    zone.transform().SetPosition({i * 4.0f, 0, 0});
    auto& box = zone.AddComponent<BoxCollider>();
    box.SetSize({2, 2, 2});
    box.SetIsTrigger(true);
    GameObject& visitor = engine.scene().CreateObject("Visitor");
    visitor.AddComponent<SphereCollider>();
    visitors.push_back(&visitor.transform());
  }
  // Counts on through warm-up and measurement, so the pattern continues without a jump when the
  // timed loop starts.
  int step = 0;
  auto place = [&] {
    ++step;
    for (std::size_t i = 0; i < visitors.size(); ++i) {
      // Adding i staggers the visitors: those with (step + i) % 4 == 0 have just come in and those
      // with 2 have just gone out. Of 100 visitors, 25 enter and 25 leave on every step, which
      // keeps the load even.
      const float offset = (step + static_cast<int>(i)) % 4 < 2 ? 0.0f : 3.0f;  // in for two steps, out for two
      visitors[i]->SetPosition({static_cast<float>(i) * 4.0f, 0, offset});
    }
  };
  // Twenty steps are five full in-and-out rounds for each visitor, so every zone has seen entries
  // and exits before counting starts.
  for (int i = 0; i < 20; ++i) {
    place();
    engine.Step(kStep);
  }
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    place();
    // Opened after place(), so allocations from moving the visitors are not counted, though their
    // time is.
    bench::AllocationScope scope;
    engine.Step(kStep);
    allocations += scope.Count();
  }
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);

// ---- One character motor step

class Walker final : public Component, public ICharacterController {
 public:
  void UpdateRotation(glm::quat&, float) override {}
  // On stable ground the velocity is replaced outright, so no speed carries over from the last
  // step. In the air it accumulates instead, gaining 30 * 0.02 = 0.6 downwards per 0.02 s step.
  void UpdateVelocity(glm::vec3& velocity, float deltaTime) override {
    const auto& ground = motor->groundingStatus();
    if (ground.isStableOnGround) {
      velocity = motor->GetDirectionTangentToSurface(direction, ground.groundNormal) * 6.0f;
    } else {
      velocity += glm::vec3(0, -30, 0) * deltaTime;
    }
  }
  void BeforeCharacterUpdate(float) override {}
  void PostGroundingUpdate(float) override {}
  void AfterCharacterUpdate(float) override {}
  bool IsColliderValidForCollisions(Collider&) override { return true; }
  void OnGroundHit(Collider&, glm::vec3, glm::vec3, HitStabilityReport&) override {}
  void OnMovementHit(Collider&, glm::vec3, glm::vec3, HitStabilityReport&) override {}
  void ProcessHitStabilityReport(Collider&, glm::vec3, glm::vec3, glm::vec3, glm::quat, HitStabilityReport&) override {}
  void OnDiscreteCollisionDetected(Collider&) override {}
  // Dereferenced without a check in UpdateVelocity, so it must be set before the motor first runs;
  // BM_MotorStep does so ahead of its first engine step.
  KinematicCharacterMotor* motor = nullptr;
  glm::vec3 direction{1, 0, 0.3f};
};

void BM_MotorStep(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  GameObject& ground = engine.scene().CreateObject("Ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().SetSize({200, 1, 200});
  for (int i = 0; i < 500; ++i) {  // scattered crates to slide along
    GameObject& crate = engine.scene().CreateObject("Crate");
    crate.transform().SetPosition({Random::Range(-40.0f, 40.0f), 0.5f, Random::Range(-40.0f, 40.0f)});
    crate.AddComponent<BoxCollider>();
  }
  GameObject& player = engine.scene().CreateObject("Player");
  auto& motor = player.AddComponent<KinematicCharacterMotor>();
  auto& walker = player.AddComponent<Walker>();
  walker.motor = &motor;
  motor.SetCharacterController(&walker);
  // Lets the engine take in the ground, crates and player once before the motor is driven by hand.
  engine.Step(kStep);
  std::uint64_t allocations = 0;
  int steps = 0;
  for (auto _ : state) {
    if (++steps % 400 == 0) {  // stay inside the crate field
      walker.direction = -walker.direction;
    }
    bench::AllocationScope scope;
    // Called directly rather than through engine.Step, so the time is the motor's alone, without
    // the rest of the world's step.
    motor.FixedUpdate();
    allocations += scope.Count();
  }
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MotorStep)->Unit(benchmark::kMicrosecond);

}  // namespace
