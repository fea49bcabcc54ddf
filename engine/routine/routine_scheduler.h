#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"
#include "engine/routine/wait.h"

namespace engine {

class Component;

// Runs the routines of the components of one engine, as a service of that engine: made when the
// first routine starts, it resumes waiting routines once per frame, after Update. A routine ends
// for good when it returns, is stopped, or its owner's object is deactivated or destroyed;
// disabling the owning component alone leaves it running.
class RoutineScheduler final : public EngineService, public ComponentObserver {
 public:
  static constexpr std::size_t kAfterUpdateOrder = 0;  // before the tweens

  explicit RoutineScheduler(Engine& engine);
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler() override;

  static RoutineScheduler& Of(Engine& engine) { return engine.service<RoutineScheduler>(); }
  // The engine's scheduler if a routine ever started in it, else nullptr.
  static RoutineScheduler* FindIn(const Engine& engine) { return engine.FindService<RoutineScheduler>(); }

  // Runs the routine up to its first wait before returning. An owner whose object is inactive
  // cannot run routines: that is logged and the returned handle names no routine.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);  // a handle of an ended routine is ignored
  void StopAll(Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t runningCount() const { return tasks_.size() - freeSlots_.size(); }

  // Frame phase: resumes every routine whose wait is over.
  void ResumeWaiting();
  void OnAfterUpdate() override { ResumeWaiting(); }

  void OnOwnerDeactivated(Component& component) override { StopAllOf(component); }
  void OnComponentDestroyed(Component& component) override;

 private:
  friend void detail::Suspend(Routine::Handle, const RoutineWait&);
  friend void detail::SuspendForSeconds(Routine::Handle, float, bool);
  friend void detail::MarkLending(RoutineScheduler&, Component&);

  enum class State : std::uint8_t { Free, Live, Ended };
  // One started routine with the nested routines it awaits.
  struct Task {
    Routine::Handle root;
    std::coroutine_handle<> resumeAt;  // the innermost routine, suspended in `wait`
    RoutineWait wait;
    std::int64_t waitFrame = 0;  // frame in which the wait began
    Component* owner = nullptr;
    std::int32_t previousOfOwner = -1;
    std::int32_t nextOfOwner = -1;
    std::uint32_t generation = 1;
    State state = State::Free;
    bool running = false;  // on the call stack right now; its frame is released when it suspends
  };

  // What the scheduler keeps per component, by the component's live index.
  struct OwnerEntry {
    std::int32_t firstRoutine = -1;  // head of its routines' list
    bool lendsRoutines = false;      // a member routine of it has run inside another's routine
  };
  OwnerEntry* FindEntry(const Component& component);
  OwnerEntry& EntryOf(const Component& component);

  // Stops the routines the component owns and those running one of its member routines.
  void StopAllOf(Component& component);
  void Suspend(std::uint32_t slot, std::coroutine_handle<> at, const RoutineWait& wait);
  void Run(std::uint32_t slot, std::coroutine_handle<> at);
  bool IsWaitOver(const Task& task) const;
  void End(std::uint32_t slot);
  void Release(std::uint32_t slot);
  void Link(std::uint32_t slot, Component& owner);
  void Unlink(std::uint32_t slot);

  const TimeState* time_;
  std::vector<Task> tasks_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<OwnerEntry> owners_;
};

}  // namespace engine
