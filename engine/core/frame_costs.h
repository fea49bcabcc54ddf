#pragma once

namespace engine {

// Where one frame's time went on the engine's thread, in milliseconds of that thread's CPU time
// (a busy machine inflates it far less than the wall clock).
struct FrameCosts {
  double physics = 0;   // the fixed steps: FixedUpdate, the simulation, the trigger callbacks
  double update = 0;    // starts, Update, routines, tweens, LateUpdate, deferred destroys
  double render = 0;    // every system's drawing, the calls into the graphics driver included
  double frameEnd = 0;  // the services run once the frame's changes are all made (a save point's writes)
};

// CPU time of the calling thread, in milliseconds (the wall clock where the platform has none).
double ThreadCpuMilliseconds();

}  // namespace engine
