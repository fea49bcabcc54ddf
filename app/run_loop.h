#pragma once

#include <functional>

#include "app/app_options.h"
#include "engine/setup/engine_setup.h"

namespace engine {
class Engine;
class Window;
}  // namespace engine

namespace blastyard {

// What a run adds to the plain loop; every member may be left empty.
struct RunHooks {
  std::function<bool()> finished;  // the run ends when it says so
  // A replay: the length of the next frame, after feeding its input; the window's own focus
  // changes and input then play no part.
  std::function<float()> nextFrame;
  std::function<void(bool hasFocus)> focusChanged;  // the window's focus changed (the game has been told)
  std::function<void()> afterFrame;
  std::function<void()> beforeEnd;  // the last frame has run; the game has not yet saved
};

// Runs frames until the options, the window or the hooks say stop. Without a window the frames
// are fixed 60 fps steps and nothing is drawn; with one, each frame is drawn and shown at the
// engine's target frame rate. Ending the run counts as losing focus (the game saves). Returns the
// process exit code: 1 when the run's progress could not be saved. In a browser page a window run returns at once with
// 0: the page's animation frames play it from then on, so everything passed in must outlive main.
int RunFrames(engine::Engine& engine, const engine::EngineSystems& systems, engine::Window* window,
              const AppOptions& options, const RunHooks& hooks = {});

// Components save on focus loss; the preference store is written with them.
void SetFocus(engine::Engine& engine, bool hasFocus);

}  // namespace blastyard
