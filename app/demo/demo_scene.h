#pragma once

#include <vector>

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class Scene;
}  // namespace engine

namespace blastyard::demo {

struct DemoOptions {
  // Extra small boxes laid out in a field in front of the camera (the benchmark uses 2000).
  int fieldBoxes = 0;
};

// The parts of the demo that overlays (world dialogs, screen HUD) attach to.
struct DemoWorld {
  engine::Camera* camera = nullptr;
  engine::GameObject* featuredBox = nullptr;   // the box in the middle, inside the ring
  engine::GameObject* figure = nullptr;        // the character-like figure, standing on the ground
  std::vector<engine::GameObject*> obstacles;  // unit boxes standing on the ground: crates, featured box
  engine::ParticleSystem* burst = nullptr;
};

// The demo's 3D part: sunlit ground, a small stack of boxes casting shadows, a ring on the ground
// around the middle box, a character-like figure, a sprite on the ground, a particle burst that
// replays, and a camera behind and above the origin like the game's.
DemoWorld BuildDemoWorld(engine::Scene& scene, const DemoOptions& options = {});

// Fires the particle burst again from its start.
void ReplayBurst(engine::ParticleSystem& burst);

}  // namespace blastyard::demo
