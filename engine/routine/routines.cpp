/*
 * Free functions that reach the routine scheduler through the owner's scene and engine. Only
 * starting a routine creates the scheduler on demand; stopping does nothing and the query answers
 * false while there is none.
 */
#include "engine/routine/routines.h"

#include "engine/core/component.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {
namespace {
Engine& EngineOf(const Component& component) { return component.scene().engine(); }
}  // namespace

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return RoutineScheduler::Of(EngineOf(owner)).Start(owner, std::move(routine));
}

// Stopping needs no scheduler where none was ever made: there is nothing to stop.
void StopRoutine(Component& owner, RoutineHandle handle) {
  if (RoutineScheduler* scheduler = RoutineScheduler::FindIn(EngineOf(owner))) scheduler->Stop(handle);
}

// Ends only the routines this component owns; a member routine of it awaited inside another
// component's routine goes on.
void StopAllRoutines(Component& owner) {
  if (RoutineScheduler* scheduler = RoutineScheduler::FindIn(EngineOf(owner))) scheduler->StopAll(owner);
}

bool IsRoutineRunning(const Component& owner, RoutineHandle handle) {
  const RoutineScheduler* scheduler = RoutineScheduler::FindIn(EngineOf(owner));
  return scheduler && scheduler->IsRunning(handle);
}

}  // namespace engine
