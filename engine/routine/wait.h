#pragma once

#include <cstdint>
#include <utility>

#include "engine/routine/routine.h"

namespace engine {

// What a suspended routine waits for. Every wait lasts at least until the next frame.
struct RoutineWait {
  enum class Kind : std::uint8_t { Frame, ScaledTime, UnscaledTime, Condition };
  Kind kind = Kind::Frame;
  double until = 0;                            // ScaledTime, UnscaledTime: clock value to reach
  bool (*isMet)(const void* state) = nullptr;  // Condition: tested once per frame
  const void* state = nullptr;
};

namespace detail {
void Suspend(Routine::Handle at, const RoutineWait& wait);
void SuspendForSeconds(Routine::Handle at, float seconds, bool unscaled);
}  // namespace detail

// Resumes the routine in the next frame, after Update.
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle at) const { detail::Suspend(at, {}); }
  void await_resume() const noexcept {}
};

// Resumes in the first frame at which at least `seconds` of scaled time have passed.
struct WaitSeconds {
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle at) const { detail::SuspendForSeconds(at, seconds, false); }
  void await_resume() const noexcept {}
  float seconds;
};

// As WaitSeconds, counting unscaled time: it runs on while the game is paused.
struct WaitSecondsRealtime {
  explicit WaitSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle at) const { detail::SuspendForSeconds(at, seconds, true); }
  void await_resume() const noexcept {}
  float seconds;
};

// Waits until the predicate reads `Wanted`, testing it once per frame from the next frame on.
// The predicate lives in the routine's frame, so capturing the routine's locals by reference is safe.
template <class Predicate, bool Wanted>
class WaitForCondition {
 public:
  explicit WaitForCondition(Predicate predicate) : predicate_(std::move(predicate)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle at) { detail::Suspend(at, {RoutineWait::Kind::Condition, 0, &IsMet, this}); }
  void await_resume() const noexcept {}

 private:
  static bool IsMet(const void* self) {
    auto* wait = const_cast<WaitForCondition*>(static_cast<const WaitForCondition*>(self));
    return static_cast<bool>(wait->predicate_()) == Wanted;
  }
  Predicate predicate_;
};

template <class Predicate>
auto WaitUntil(Predicate predicate) {
  return WaitForCondition<Predicate, true>(std::move(predicate));
}
template <class Predicate>
auto WaitWhile(Predicate predicate) {
  return WaitForCondition<Predicate, false>(std::move(predicate));
}

}  // namespace engine
