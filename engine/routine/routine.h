#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;

namespace detail {
// Coroutine frames come from size-class free lists, so starting routines in steady play reuses
// the frames of routines that already ended instead of allocating.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size);
// Marks a component whose member routine runs inside a routine owned by another component.
void MarkLending(RoutineScheduler& scheduler, Component& component);
}  // namespace detail

// A frame-stepped routine: a coroutine a component starts with StartRoutine(*this, ...)
// (engine/routine/routines.h). It runs at once up
// to its first wait, then the engine resumes it after Update in the frames its waits name.
//
//   Routine Door::Open() {                      // a member function (or a free function)
//     co_await WaitSeconds(0.3f);
//     co_await Slide(openHeight);               // nested routine: resumes here when it ends
//   }
//   ... StartRoutine(*this, Open());
//
// A routine that is a member of another component (co_await door->Open()) lives on that component:
// when its object is deactivated or destroyed, the routine awaiting it stops too.
//
// Write routines as member functions or as free functions taking their arguments by value. A
// lambda coroutine with captures dangles: the captures live in the closure, which dies at the end
// of the StartRoutine() statement while the routine keeps running.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    std::uint32_t task = 0;
    Handle caller;              // the routine awaiting this one, when nested
    Handle callee;              // the routine this one awaits
    Component* self = nullptr;  // the component whose member this routine is, if any

    promise_type() = default;
    // Member routines of components (and routines taking a component first) know their component.
    // (GCC deduces Self as a reference type here, hence the remove_reference.)
    template <class Self, class... Args>
    requires std::is_base_of_v<Component, std::remove_reference_t<Self>> promise_type(
        Self& component, Args&...)  // NOLINT(google-explicit-constructor)
        : self(const_cast<Component*>(static_cast<const Component*>(&component))) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ReturnToCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept {
          if (Handle caller = done.promise().caller) {
            caller.promise().callee = {};
            return caller;
          }
          return std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return ReturnToCaller{};
    }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) { detail::FreeRoutineFrame(frame, size); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it inside the caller's routine; the caller goes on when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle caller) noexcept {
    promise_type& nested = handle_.promise();
    nested.scheduler = caller.promise().scheduler;
    nested.task = caller.promise().task;
    nested.caller = caller;
    caller.promise().callee = handle_;
    if (nested.self && nested.self != caller.promise().self) detail::MarkLending(*nested.scheduler, *nested.self);
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

// Names one started routine. It reads as stopped once the routine has ended or been stopped, even
// if its slot has since been reused. A default handle names no routine.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace engine
