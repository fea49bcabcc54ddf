/*
 * Passes on the engine's main camera, which callers test for null.
 */
#include "game/ui/game_camera.h"

#include "engine/render/camera.h"

const engine::Camera* GameMainCamera() { return engine::Camera::main(); }
