#pragma once

namespace engine {

// Whether an OpenGL context is current on this thread. GPU resources (meshes, textures) upload
// lazily when first drawn and free their GL objects only while a context is alive, so they can
// be made and dropped in headless runs and outlive the window safely.
bool GlContextAlive();
void SetGlContextAlive(bool alive);

}  // namespace engine
