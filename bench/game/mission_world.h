#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/setup/engine_setup.h"

class GameCore;
struct GameSession;

namespace ItemSystem {
class BlastTarget;
}
namespace engine {
class Collider;
class Window;
}  // namespace engine

namespace bench {

// The power of a charge at the house's point that reaches 12 units from it: the whole house.
inline constexpr float kHouseCharge = 24;

// One mission of the real game, started as a run with --level N starts it (loading scene, game
// scene, UI, player, stations), on a scratch data folder, headless or drawn into a window, and
// stepped until the player has control.
class MissionWorld {
 public:
  explicit MissionWorld(int level, engine::Window* window = nullptr);
  ~MissionWorld();

  engine::Engine& engine() { return *engine_; }
  const engine::EngineSystems& systems() const { return systems_; }
  GameCore& core();
  // One frame of 1/60 s, drawn when there is a window.
  void Step();
  // A charge as big as the house at the house's point: every unit it reaches is knocked off.
  // Returns how many.
  int Explode(float power);
  int StandingUnits() const;
  // Wall clock (ns since the epoch) at the end of the first frame that had the mission built and,
  // with a window, drawn it.
  std::int64_t missionFirstFrameEnd() const { return missionFirstFrameEnd_; }
  // The process's CPU time (every thread's) up to then: what a loaded machine moves less.
  double missionFirstFrameCpuMilliseconds() const { return missionFirstFrameCpu_; }

 private:
  void GrowDebrisPools();

  std::filesystem::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  engine::EngineSystems systems_;
  std::unique_ptr<GameSession> session_;
  std::int64_t missionFirstFrameEnd_ = 0;
  double missionFirstFrameCpu_ = 0;
  std::array<engine::Collider*, 2048> hits_{};
  std::vector<ItemSystem::BlastTarget*> targets_;
};

}  // namespace bench
