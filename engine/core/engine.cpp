#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {
namespace {
// Live engines in creation order; the last is the current one, whatever order they go in.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> engines;
  return engines;
}
std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

Engine::Engine(EngineSettings settings)
    : settings_(settings), serial_(NextSerial()), random_(settings.seed), startTime_(std::chrono::steady_clock::now()) {
  const Log::EngineScope logScope(*this);
  time_.fixedDeltaTime = settings.fixedDeltaTime;
  time_.maximumDeltaTime = settings.maximumDeltaTime;
  scene_ = std::make_unique<Scene>(*this);
  LiveEngines().push_back(this);
}

Engine::~Engine() {
  const Log::EngineScope logScope(*this);
  scene_->Close();  // components leave the systems before the systems go; hooks still reach the scene
  scene_.reset();
  systems_.clear();
  systemSlots_.clear();
  afterUpdate_.clear();
  frameEnd_.clear();
  // Newest first, each slot emptied before the next goes, so a service may still look up an older one.
  for (auto service = services_.rbegin(); service != services_.rend(); ++service) service->reset();
  services_.clear();
  std::erase(LiveEngines(), this);
}

Engine& Engine::Current() { return *CurrentOrNull(); }

Engine* Engine::CurrentOrNull() { return LiveEngines().empty() ? nullptr : LiveEngines().back(); }

double Engine::secondsSinceStart() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime_).count();
}

void Engine::Step(float frameSeconds) {
  const Log::EngineScope logScope(*this);
  frameSeconds = std::max(0.0f, frameSeconds);
  time_.frameCount += 1;
  time_.unscaledDeltaTime = frameSeconds;
  time_.deltaTime = frameSeconds * time_.timeScale;
  time_.unscaledTime += frameSeconds;
  time_.time += time_.deltaTime;

  const bool measuring = measuringFrameCosts_;
  const auto clock = [measuring] { return measuring ? ThreadCpuMilliseconds() : 0.0; };
  const double frameStart = clock();
  for (const auto& system : systems_) system->OnFrameStart(frameSeconds);

  scene_->RunPendingStarts();
  const double physicsStart = clock();
  RunFixedSteps();
  const double physicsEnd = clock();

  scene_->RunPendingStarts();
  scene_->RunUpdate();
  // By index: a service made during this pass joins the list; one of a lower order steps next frame.
  for (std::size_t i = 0; i < afterUpdate_.size(); ++i) {
    if (afterUpdate_[i]) afterUpdate_[i]->OnAfterUpdate();
  }
  scene_->RunLateUpdate();
  const double renderStart = clock();
  for (const auto& system : systems_) system->OnRender();
  const double renderEnd = clock();
  scene_->ProcessDestroys();
  if (measuring) {
    lastFrameCosts_.physics = physicsEnd - physicsStart;
    lastFrameCosts_.render = renderEnd - renderStart;
    lastFrameCosts_.update = clock() - frameStart - lastFrameCosts_.physics - lastFrameCosts_.render;
  }
  const double frameEndStart = clock();
  for (std::size_t i = 0; i < frameEnd_.size(); ++i) frameEnd_[i]->OnFrameEnd();
  if (measuring) lastFrameCosts_.frameEnd = clock() - frameEndStart;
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
  time_.fixedStepProgress = static_cast<float>(std::clamp(fixedAccumulator_ / step, 0.0, 1.0));
}

void Engine::StepAfterUpdate(EngineService& service, std::size_t order) {
  if (order >= afterUpdate_.size()) afterUpdate_.resize(order + 1, nullptr);
  afterUpdate_[order] = &service;
}

void Engine::SetApplicationFocus(bool hasFocus) {
  const Log::EngineScope logScope(*this);
  scene_->BroadcastApplicationFocus(hasFocus);
}

void Engine::Quit() {
  const Log::EngineScope logScope(*this);
  scene_->BroadcastApplicationQuit();
}

}  // namespace engine
