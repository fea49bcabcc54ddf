#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {
namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine(EngineSettings settings)
    : settings_(settings), startTime_(std::chrono::steady_clock::now()), previous_(current) {
  time_.fixedDeltaTime = settings.fixedDeltaTime;
  time_.maximumDeltaTime = settings.maximumDeltaTime;
  Random::InitState(settings.seed);
  routines_ = std::make_unique<RoutineScheduler>(time_);
  tweens_ = std::make_unique<TweenManager>(time_);
  scene_ = std::make_unique<Scene>(*this);
  scene_->AddObserver(*routines_);
  current = this;
}

Engine::~Engine() {
  scene_.reset();  // components leave the systems before the systems go
  systems_.clear();
  if (current == this) current = previous_;
}

Engine& Engine::Current() { return *current; }

Engine* Engine::CurrentOrNull() { return current; }

double Engine::secondsSinceStart() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime_).count();
}

void Engine::Step(float frameSeconds) {
  frameSeconds = std::max(0.0f, frameSeconds);
  time_.frameCount += 1;
  time_.unscaledDeltaTime = frameSeconds;
  time_.deltaTime = frameSeconds * time_.timeScale;
  time_.unscaledTime += frameSeconds;
  time_.time += time_.deltaTime;

  for (const auto& system : systems_) system->OnFrameStart(frameSeconds);

  scene_->RunPendingStarts();
  RunFixedSteps();

  scene_->RunPendingStarts();
  scene_->RunUpdate();
  routines_->ResumeWaiting();
  tweens_->Advance();
  scene_->RunLateUpdate();
  for (const auto& system : systems_) system->OnRender();
  scene_->ProcessDestroys();
}

void Engine::RunFixedSteps() {
  // A little slack so 0.02 s frames give exactly one step despite float rounding.
  constexpr double kSlack = 1e-6;
  const double step = time_.fixedDeltaTime;
  fixedAccumulator_ = std::min(fixedAccumulator_ + time_.deltaTime, double{time_.maximumDeltaTime});
  const float frameDelta = time_.deltaTime;
  time_.inFixedStep = true;
  time_.deltaTime = time_.fixedDeltaTime;
  while (fixedAccumulator_ + kSlack >= step) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    scene_->RunFixedUpdate();
    for (const auto& system : systems_) system->OnFixedStep(time_.fixedDeltaTime);
  }
  time_.inFixedStep = false;
  time_.deltaTime = frameDelta;
}

void Engine::SetApplicationFocus(bool hasFocus) { scene_->BroadcastApplicationFocus(hasFocus); }

void Engine::Quit() { scene_->BroadcastApplicationQuit(); }

}  // namespace engine
