#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace engine {

// Owns every tween and sequence of one engine, as a service of it, pooled: records of finished
// tweens are reused, so creating tweens in steady play does not allocate once the pool has grown
// to its peak. The engine advances the playing tweens once per frame, after routines and before
// LateUpdate, each on scaled or unscaled time as it asks. A tween created during a frame first
// advances in the next one.
class TweenManager final : public EngineService {
 public:
  static constexpr std::size_t kAfterUpdateOrder = 1;  // after the routines

  explicit TweenManager(Engine& engine);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager() override;

  static TweenManager& Of(Engine& engine) { return engine.service<TweenManager>(); }
  // The current engine's manager, or nullptr without an engine.
  static TweenManager* Current();
  // The manager that made a tween or sequence, or nullptr once it is gone.
  static TweenManager* Of(const TweenId& id);

  // A tween of one value of target, read through get and written through set.
  Tween CreateValueTween(Object& target, detail::TweenMotion motion, TweenValueKind kind, TweenGetter get,
                         TweenSetter set, TweenValue end, float duration);
  Sequence CreateSequence();

  detail::TweenRecord* Find(const TweenId& id);
  void Kill(const TweenId& id, bool complete);
  void KillAll();  // kills every tween without completing it

  // Sequence building; false (and a log line) when the child cannot be placed.
  bool Insert(const TweenId& sequence, const TweenId& child, float at);
  bool InsertCallback(const TweenId& sequence, TweenCallback callback, float at);
  void AppendInterval(const TweenId& sequence, float seconds);

  // Frame phase: advances every playing tween.
  void Advance();
  void OnAfterUpdate() override { Advance(); }

  // Grows the pool to hold this many tweens and sequences at once, so that a burst of them later
  // (hundreds of items landing in one frame) takes records made ahead instead of allocating.
  void Reserve(std::size_t records);

  std::size_t playingCount() const;  // tweens and sequences played by the manager itself
  std::size_t pooledCount() const { return records_.size(); }

 private:
  using Record = detail::TweenRecord;

  std::uint32_t Allocate(detail::TweenKind kind, bool playsOnItsOwn);
  bool IsLive(std::uint32_t slot, std::uint32_t generation) const;
  // Moves a record to a time on its own timeline; false when a target of it no longer exists.
  bool Goto(std::uint32_t slot, float time);
  void Apply(Record& record, int loop, float eased);
  bool PlaySequenceLoop(std::uint32_t slot, int loop, float position);
  bool RenderSequence(std::uint32_t slot, float position);
  void Complete(Record& record);  // runs its OnComplete (or a sequence callback item)
  void MarkKilled(std::uint32_t slot);
  void Release(std::uint32_t slot);
  void FlushReleases();

  const TimeState* time_;
  RandomSource* random_;
  std::uint32_t serial_;
  std::deque<Record> records_;  // stable addresses: callbacks may create tweens mid-update
  std::vector<std::uint32_t> freeSlots_;
  std::vector<TweenId> playing_;
  std::vector<std::uint32_t> pendingReleases_;
  int busy_ = 0;  // inside an update or a kill: releases wait until it is over
};

}  // namespace engine
