#pragma once

#include <cstdint>
#include <utility>

#include "engine/tween/tween_record.h"

namespace engine {

class Object;

// Names a tween or sequence in the engine's tween manager. A handle of a tween that finished or
// was killed reads as inactive and ignores every call, even after its storage is reused.
struct TweenId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  std::uint32_t manager = 0;
};

namespace detail {
TweenRecord* Resolve(const TweenId& id);
void Kill(const TweenId& id, bool complete);
}  // namespace detail

// The settings shared by tweens and sequences. Setters return the handle for chaining:
//   Tweens::Scale(transform(), glm::vec3(1.1f), 0.2f).SetEase(Ease::OutBack).OnComplete([this] { Done(); });
template <class Self>
class TweenControls {
 public:
  bool active() const { return detail::Resolve(id_) != nullptr; }
  const TweenId& id() const { return id_; }

  // Stops where it stands and runs nothing more; with complete, jumps to the end state first
  // (running the callbacks on the way) and runs OnComplete.
  void Kill(bool complete = false) const { detail::Kill(id_, complete); }

  Self& SetEase(Ease ease, EaseShape shape = {}) {
    if (auto* record = detail::Resolve(id_)) {
      record->ease = ease;
      record->easeShape = shape;
      record->useCurve = false;
    }
    return self();
  }
  // Progress 0..1 is read through the curve instead of an ease.
  Self& SetEase(const AnimationCurve& curve) {
    if (auto* record = detail::Resolve(id_)) {
      record->curve = curve;
      record->useCurve = true;
    }
    return self();
  }
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    if (auto* record = detail::Resolve(id_)) {
      record->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
      record->loopType = type;
    }
    return self();
  }
  Self& SetDelay(float seconds) {
    if (auto* record = detail::Resolve(id_)) record->delay = seconds > 0 ? seconds : 0;
    return self();
  }
  // Runs on unscaled time: it plays on while the game is paused.
  Self& SetUpdate(bool unscaledTime) {
    if (auto* record = detail::Resolve(id_)) record->unscaled = unscaledTime;
    return self();
  }
  // Killed without a word once this object is destroyed (value tweens are tied to their target already).
  Self& SetTarget(Object& target) {
    if (auto* record = detail::Resolve(id_)) {
      record->target = &target;
      record->hasTarget = true;
    }
    return self();
  }
  template <class F>
  Self& OnComplete(F&& callback) {
    if (auto* record = detail::Resolve(id_)) record->onComplete = TweenCallback(std::forward<F>(callback));
    return self();
  }

 protected:
  TweenControls() = default;
  explicit TweenControls(TweenId id) : id_(id) {}
  TweenId id_;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : TweenControls(id) {}
};

// A timeline of tweens, intervals and callbacks. Build it in the frame it is created; it starts
// playing in the next one. A nested tween reads its start value when the playhead first reaches it.
class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : TweenControls(id) {}
  operator Tween() const { return Tween(id_); }  // NOLINT(google-explicit-constructor)

  Sequence& Append(const Tween& tween);            // at the end of the timeline
  Sequence& Join(const Tween& tween);              // at the start of the item added last
  Sequence& Insert(float at, const Tween& tween);  // at a time
  Sequence& AppendInterval(float seconds);
  template <class F>
  Sequence& AppendCallback(F&& callback) {
    return AppendCallbackImpl(TweenCallback(std::forward<F>(callback)));
  }
  template <class F>
  Sequence& InsertCallback(float at, F&& callback) {
    return InsertCallbackImpl(at, TweenCallback(std::forward<F>(callback)));
  }

  float duration() const;  // one loop of the timeline, in seconds

 private:
  Sequence& AppendCallbackImpl(TweenCallback callback);
  Sequence& InsertCallbackImpl(float at, TweenCallback callback);
};

}  // namespace engine
