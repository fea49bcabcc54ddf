#pragma once

namespace engine {

// SIGINT, SIGTERM and SIGHUP (Ctrl+C, `timeout`, a shutdown, a closed terminal) ask the run to stop instead of killing
// the process, so the run loop ends its frames as usual and the game saves on the way out. Install before the first SDL
// subsystem starts: SDL then keeps these handlers instead of turning the signals into window-close events that a
// headless run never reads.
void InstallStopRequestHandlers();

// True once a stop signal has arrived.
bool StopRequested();

}  // namespace engine
