#include "engine/routine/routine_scheduler.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// Frame durations are floats summed into a double clock: 15 frames of 0.02f fall a hair short of
// 0.3 s. The same slack as the fixed step keeps such waits to the frame they are meant for.
constexpr double kClockSlack = 1e-6;
}  // namespace

namespace detail {

void Suspend(Routine::Handle at, const RoutineWait& wait) {
  at.promise().scheduler->Suspend(at.promise().task, at, wait);
}

void SuspendForSeconds(Routine::Handle at, float seconds, bool unscaled) {
  RoutineScheduler& scheduler = *at.promise().scheduler;
  const double now = unscaled ? scheduler.time_->unscaledTime : scheduler.time_->time;
  scheduler.Suspend(at.promise().task, at,
                    {unscaled ? RoutineWait::Kind::UnscaledTime : RoutineWait::Kind::ScaledTime, now + seconds});
}

void MarkLending(RoutineScheduler& scheduler, Component& component) {
  scheduler.EntryOf(component).lendsRoutines = true;
}

}  // namespace detail

RoutineScheduler::RoutineScheduler(Engine& engine) : time_(&engine.time()) { engine.scene().AddObserver(*this); }

// The engine drops its services after its scene, so there is no scene left to stop observing.
RoutineScheduler::~RoutineScheduler() {
  for (std::uint32_t slot = 0; slot < tasks_.size(); ++slot) {
    if (tasks_[slot].state != State::Free && !tasks_[slot].running) Release(slot);
  }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Warning("RoutineScheduler : Start : object '{}' is inactive, the routine does not run",
                 owner.gameObject().name());
    return {};
  }
  Routine::Handle root = routine.Release();
  if (!root) return {};
  std::uint32_t slot;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(tasks_.size());
    tasks_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Task& task = tasks_[slot];
  task.root = root;
  task.state = State::Live;
  root.promise().scheduler = this;
  root.promise().task = slot;
  if (Component* self = root.promise().self; self && self != &owner) EntryOf(*self).lendsRoutines = true;
  Link(slot, owner);
  const RoutineHandle handle{slot, task.generation};
  Run(slot, root);
  return handle;
}

void RoutineScheduler::Suspend(std::uint32_t slot, std::coroutine_handle<> at, const RoutineWait& wait) {
  Task& task = tasks_[slot];
  task.resumeAt = at;
  task.wait = wait;
  task.waitFrame = time_->frameCount;
}

void RoutineScheduler::Run(std::uint32_t slot, std::coroutine_handle<> at) {
  tasks_[slot].running = true;
  at.resume();
  // The routine may have started others, so the task list may have moved.
  Task& task = tasks_[slot];
  task.running = false;
  if (task.state == State::Live && task.root.done()) End(slot);
  if (task.state == State::Ended) Release(slot);
}

bool RoutineScheduler::IsWaitOver(const Task& task) const {
  if (time_->frameCount <= task.waitFrame) return false;
  switch (task.wait.kind) {
    case RoutineWait::Kind::Frame: return true;
    case RoutineWait::Kind::ScaledTime: return time_->time + kClockSlack >= task.wait.until;
    case RoutineWait::Kind::UnscaledTime: return time_->unscaledTime + kClockSlack >= task.wait.until;
    case RoutineWait::Kind::Condition: return task.wait.isMet(task.wait.state);
  }
  return false;
}

void RoutineScheduler::ResumeWaiting() {
  // Routines started during this pass wait at least until the next frame, so the bound can stay fixed.
  const std::size_t count = tasks_.size();
  for (std::uint32_t slot = 0; slot < count; ++slot) {
    if (tasks_[slot].state != State::Live || tasks_[slot].running) continue;
    // A condition may stop its own routine: the frame holding the condition must outlive the test.
    tasks_[slot].running = true;
    const bool over = IsWaitOver(tasks_[slot]);
    tasks_[slot].running = false;
    if (tasks_[slot].state == State::Ended) {
      Release(slot);
    } else if (over) {
      Run(slot, tasks_[slot].resumeAt);
    }
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle.slot < tasks_.size() && tasks_[handle.slot].state == State::Live &&
         tasks_[handle.slot].generation == handle.generation;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  End(handle.slot);
  if (!tasks_[handle.slot].running) Release(handle.slot);
}

RoutineScheduler::OwnerEntry* RoutineScheduler::FindEntry(const Component& component) {
  const std::uint32_t index = component.liveIndex();
  return index < owners_.size() ? &owners_[index] : nullptr;
}

RoutineScheduler::OwnerEntry& RoutineScheduler::EntryOf(const Component& component) {
  const std::uint32_t index = component.liveIndex();
  if (index >= owners_.size()) owners_.resize(index + 1);
  return owners_[index];
}

void RoutineScheduler::StopAll(Component& owner) {
  // Looked up each time: a released routine's locals may start routines elsewhere as they go.
  for (OwnerEntry* entry = FindEntry(owner); entry && entry->firstRoutine >= 0; entry = FindEntry(owner)) {
    const auto slot = static_cast<std::uint32_t>(entry->firstRoutine);
    End(slot);
    if (!tasks_[slot].running) Release(slot);
  }
}

void RoutineScheduler::OnComponentDestroyed(Component& component) {
  StopAllOf(component);
  // Its live index goes to a later object, which starts with a clean entry.
  if (OwnerEntry* entry = FindEntry(component)) *entry = {};
}

void RoutineScheduler::StopAllOf(Component& component) {
  StopAll(component);
  OwnerEntry* entry = FindEntry(component);
  if (!entry || !entry->lendsRoutines) return;
  for (std::uint32_t slot = 0; slot < tasks_.size(); ++slot) {
    if (tasks_[slot].state != State::Live) continue;
    for (Routine::Handle frame = tasks_[slot].root; frame; frame = frame.promise().callee) {
      if (frame.promise().self != &component) continue;
      End(slot);
      if (!tasks_[slot].running) Release(slot);
      break;
    }
  }
}

void RoutineScheduler::End(std::uint32_t slot) {
  Task& task = tasks_[slot];
  task.state = State::Ended;
  ++task.generation;
  Unlink(slot);
}

void RoutineScheduler::Release(std::uint32_t slot) {
  Task& task = tasks_[slot];
  Routine::Handle root = task.root;
  const std::uint32_t generation = task.generation;
  task = Task{};
  task.generation = generation;
  freeSlots_.push_back(slot);
  root.destroy();  // also destroys the nested routines it was awaiting
}

void RoutineScheduler::Link(std::uint32_t slot, Component& owner) {
  Task& task = tasks_[slot];
  task.owner = &owner;
  task.previousOfOwner = -1;
  std::int32_t& first = EntryOf(owner).firstRoutine;
  task.nextOfOwner = first;
  if (first >= 0) tasks_[static_cast<std::uint32_t>(first)].previousOfOwner = static_cast<std::int32_t>(slot);
  first = static_cast<std::int32_t>(slot);
}

void RoutineScheduler::Unlink(std::uint32_t slot) {
  Task& task = tasks_[slot];
  if (!task.owner) return;
  if (task.previousOfOwner >= 0) {
    tasks_[static_cast<std::uint32_t>(task.previousOfOwner)].nextOfOwner = task.nextOfOwner;
  } else {
    EntryOf(*task.owner).firstRoutine = task.nextOfOwner;
  }
  if (task.nextOfOwner >= 0)
    tasks_[static_cast<std::uint32_t>(task.nextOfOwner)].previousOfOwner = task.previousOfOwner;
  task.owner = nullptr;
  task.previousOfOwner = task.nextOfOwner = -1;
}

}  // namespace engine
