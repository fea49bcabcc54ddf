#pragma once

#include "engine/routine/routine.h"
#include "engine/routine/wait.h"

namespace engine {

class Component;

// Routines owned by a component, run by the routine scheduler of the component's engine. They
// stop when its object is deactivated or destroyed, not when the component is merely disabled.
// Called from a component's own code they read StartRoutine(*this, Open()).
RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutine(Component& owner, RoutineHandle handle);
void StopAllRoutines(Component& owner);
bool IsRoutineRunning(const Component& owner, RoutineHandle handle);

}  // namespace engine
