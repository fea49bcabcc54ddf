#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/level/level_builder.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/config/levels_data_so.h"

class GameCore;

namespace engine {
class Window;
}

namespace bench {

// The largest mission standing in a headless engine with physics, the data manager on a scratch
// folder and debris pools: what a frame of play costs without the character.
class MissionWorld {
 public:
  // With a window, the world is drawn by the renderer each frame.
  explicit MissionWorld(engine::Window* window = nullptr);
  ~MissionWorld();

  engine::Engine& engine() { return *engine_; }
  GameCore& core() { return *core_; }
  // What one big charge at the house does: every unit on the destructible layer within the radius
  // is knocked off. Returns how many.
  int Explode(float radius);

 private:
  void GrowDebrisPools();

  std::filesystem::path folder_;
  LevelsDataSO levels_;
  std::vector<content::LevelFile> files_;
  std::unique_ptr<engine::Engine> engine_;
  GameCore* core_ = nullptr;
  std::array<engine::Collider*, 2048> hits_{};
};

}  // namespace bench
