#pragma once

#include <functional>

#include "app/app_options.h"
#include "engine/setup/engine_setup.h"

namespace engine {
class Engine;
class Window;
}  // namespace engine

namespace blastyard {

// Runs frames until the options, the window or `finished` (when given) say stop. Without a window the frames are fixed
// 60 fps steps and nothing is drawn; with one, each frame is drawn and shown at the engine's
// target frame rate. Ending the run counts as losing focus (the game saves). Returns the process
// exit code: 1 when the run's progress could not be saved. In a browser page a window run returns
// at once with 0: the page's animation frames play it from then on, so everything passed in must
// outlive main.
int RunFrames(engine::Engine& engine, const engine::EngineSystems& systems, engine::Window* window,
              const AppOptions& options, const std::function<bool()>& finished = {});

}  // namespace blastyard
