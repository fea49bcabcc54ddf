#pragma once

namespace engine {
class Camera;
}

// The camera the game world is seen through, for placing screen widgets over world points.
const engine::Camera* GameMainCamera();
