#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/rotation.h"
#include "engine/tween/tween_motion.h"

namespace engine {
namespace {

// Starts at 1 because a default TweenId has manager 0, which Of treats as no manager.
std::uint32_t nextSerial = 1;

// Live managers, one per engine: a handle finds the one that made it, whichever engine is current.
std::vector<TweenManager*>& LiveManagers() {
  static std::vector<TweenManager*> managers;
  return managers;
}

// Frame times are floats: 50 frames of 0.01f fall a hair short of 0.5 s. A tween this close to its
// end when a frame finishes has ended.
constexpr double kEndSlack = 1e-5;

glm::quat AsQuat(const TweenValue& v) { return TweenValueTraits<glm::quat>::Unpack(v); }
TweenValue Pack(const glm::quat& q) { return TweenValueTraits<glm::quat>::Pack(q); }

}  // namespace

namespace detail {

TweenRecord* Resolve(const TweenId& id) {
  TweenManager* manager = TweenManager::Of(id);
  return manager ? manager->Find(id) : nullptr;
}

void Kill(const TweenId& id, bool complete) {
  if (TweenManager* manager = TweenManager::Of(id)) manager->Kill(id, complete);
}

}  // namespace detail

TweenManager::TweenManager(Engine& engine) : time_(&engine.time()), random_(&engine.random()), serial_(nextSerial++) {
  LiveManagers().push_back(this);
}

TweenManager::~TweenManager() { std::erase(LiveManagers(), this); }

TweenManager* TweenManager::Of(const TweenId& id) {
  if (id.manager == 0) return nullptr;
  for (TweenManager* manager : LiveManagers()) {
    if (manager->serial_ == id.manager) return manager;
  }
  return nullptr;
}

void TweenManager::Reserve(std::size_t records) {
  freeSlots_.reserve(records);
  while (records_.size() < records) {
    freeSlots_.push_back(static_cast<std::uint32_t>(records_.size()));
    records_.emplace_back();
  }
  playing_.reserve(records);
  pendingReleases_.reserve(records);
}

TweenManager* TweenManager::Current() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? &Of(*engine) : nullptr;
}

std::uint32_t TweenManager::Allocate(detail::TweenKind kind, bool playsOnItsOwn) {
  std::uint32_t slot;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Record& record = records_[slot];
  record.live = true;
  record.kind = kind;
  // Sequences default to Linear because their ease bends the whole playhead, on top of the easing
  // of the children.
  record.ease = kind == detail::TweenKind::Value ? Ease::OutQuad : Ease::Linear;
  record.createdFrame = time_->frameCount;
  if (playsOnItsOwn) playing_.push_back({slot, record.generation, serial_});
  return slot;
}

Tween TweenManager::CreateValueTween(Object& target, detail::TweenMotion motion, TweenValueKind kind, TweenGetter get,
                                     TweenSetter set, TweenValue end, float duration) {
  const std::uint32_t slot = Allocate(detail::TweenKind::Value, true);
  Record& record = records_[slot];
  record.motion = motion;
  record.valueKind = kind;
  record.target = &target;
  record.hasTarget = true;
  record.get = std::move(get);
  record.set = std::move(set);
  record.end = end;
  record.duration = std::max(0.0f, duration);
  if (motion == detail::TweenMotion::Shake) record.seed = random_->NextUint();
  return Tween(TweenId{slot, record.generation, serial_});
}

Sequence TweenManager::CreateSequence() {
  const std::uint32_t slot = Allocate(detail::TweenKind::Sequence, true);
  return Sequence(TweenId{slot, records_[slot].generation, serial_});
}

bool TweenManager::IsLive(std::uint32_t slot, std::uint32_t generation) const {
  return records_[slot].live && records_[slot].generation == generation;
}

detail::TweenRecord* TweenManager::Find(const TweenId& id) {
  // The range check must come before IsLive, which indexes records_ unchecked.
  if (id.manager != serial_ || id.slot >= records_.size() || !IsLive(id.slot, id.generation)) return nullptr;
  return &records_[id.slot];
}

std::size_t TweenManager::playingCount() const {
  return static_cast<std::size_t>(std::count_if(playing_.begin(), playing_.end(), [this](const TweenId& id) {
    return IsLive(id.slot, id.generation) && !records_[id.slot].nested;
  }));
}

bool TweenManager::Insert(const TweenId& sequence, const TweenId& child, float at) {
  Record* timeline = Find(sequence);
  Record* item = Find(child);
  if (!timeline || timeline->kind != detail::TweenKind::Sequence) return false;
  if (!item) {
    Log::Warning("TweenManager : Insert : the tween is no longer active");
    return false;
  }
  // A nested sequence is closed to additions because its parent has already counted its length.
  // Together with the check against itself, this also keeps a sequence from ending up inside its
  // own timeline.
  if (timeline->started || timeline->nested || item->started || item->nested || item == timeline) {
    Log::Error("TweenManager : Insert : a sequence takes only fresh tweens before it plays");
    return false;
  }
  if (item->loops < 0) {
    Log::Warning("TweenManager : Insert : endless loops inside a sequence play once");
    item->loops = 1;
  }
  at = std::max(0.0f, at);
  item->nested = true;
  // upper_bound keeps the entries sorted by time and equal times in the order they were added;
  // RenderSequence relies on the sorting.
  auto position = std::upper_bound(timeline->entries.begin(), timeline->entries.end(), at,
                                   [](float time, const detail::SequenceEntry& entry) { return time < entry.at; });
  timeline->entries.insert(position, {at, child.slot, child.generation});
  timeline->duration = std::max(timeline->duration, at + item->TotalDuration());
  timeline->lastAddedAt = at;
  return true;
}

bool TweenManager::InsertCallback(const TweenId& sequence, TweenCallback callback, float at) {
  if (!Find(sequence)) return false;
  const std::uint32_t slot = Allocate(detail::TweenKind::Callback, false);
  records_[slot].onComplete = std::move(callback);
  const TweenId child{slot, records_[slot].generation, serial_};
  if (Insert(sequence, child, at)) return true;
  // The callback record was allocated before Insert could refuse it, so its slot is given back.
  MarkKilled(slot);
  return false;
}

void TweenManager::AppendInterval(const TweenId& sequence, float seconds) {
  Record* timeline = Find(sequence);
  if (!timeline || timeline->started) return;
  // The gap counts as the last item: after a 0.5 s interval on a 1 s timeline, Join places at 1
  // and Append at 1.5.
  timeline->lastAddedAt = timeline->duration;
  timeline->duration += std::max(0.0f, seconds);
}

void TweenManager::Advance() {
  ++busy_;
  const float scaled = time_->deltaTime;
  const float unscaled = time_->unscaledDeltaTime;
  // Tweens created by callbacks during this pass join the list; they are born this frame and wait.
  for (std::size_t i = 0; i < playing_.size(); ++i) {
    // Copied, because a callback that creates a tween can reallocate playing_. The record
    // reference stays good, since a deque does not move its elements when it grows at the end.
    const TweenId id = playing_[i];
    Record& record = records_[id.slot];
    if (!IsLive(id.slot, id.generation) || record.nested || record.createdFrame >= time_->frameCount) continue;
    record.elapsed += record.unscaled ? unscaled : scaled;
    const float total = record.TotalDuration();
    const bool done = record.elapsed + kEndSlack >= total;
    // A finished tween goes to exactly total, so neither a long last frame nor the slack shows in
    // its end value.
    if (!Goto(id.slot, done ? total : static_cast<float>(record.elapsed))) {
      if (IsLive(id.slot, id.generation)) MarkKilled(id.slot);  // its target is gone: no callbacks
      continue;
    }
    if (done && IsLive(id.slot, id.generation)) {
      Complete(record);
      if (IsLive(id.slot, id.generation)) MarkKilled(id.slot);
    }
  }
  --busy_;
  // Entries are dropped only after the loop, since erasing inside it would shift the index.
  std::erase_if(playing_,
                [this](const TweenId& id) { return !IsLive(id.slot, id.generation) || records_[id.slot].nested; });
  FlushReleases();
}

void TweenManager::Kill(const TweenId& id, bool complete) {
  Record* record = Find(id);
  if (!record) return;
  ++busy_;
  if (complete && !record->completing) {
    record->completing = true;
    if (record->loops < 0) {
      // Endless loops complete at the end of the loop in progress.
      const float played = std::max(0.0f, static_cast<float>(record->elapsed) - record->delay);
      // With 2 s loops and 5 s played this gives floor(2.5) + 1 = 3 loops, which is 6 s of play.
      record->loops = record->duration > 0 ? static_cast<int>(std::floor(played / record->duration)) + 1 : 1;
    }
    if (Goto(id.slot, record->TotalDuration()) && IsLive(id.slot, id.generation)) Complete(*record);
  }
  if (IsLive(id.slot, id.generation)) MarkKilled(id.slot);
  --busy_;
  if (busy_ == 0) FlushReleases();
}

void TweenManager::KillAll() {
  ++busy_;
  for (std::uint32_t slot = 0; slot < records_.size(); ++slot) {
    if (records_[slot].live && !records_[slot].nested) MarkKilled(slot);
  }
  --busy_;
  if (busy_ == 0) FlushReleases();
}

bool TweenManager::Goto(std::uint32_t slot, float time) {
  Record& record = records_[slot];
  if (record.hasTarget && !record.target) return false;
  float played = time - record.delay;
  if (played < 0) {
    if (!record.started) return true;
    played = 0;  // rewound by a sequence to before its delay
  }
  if (!record.started) {
    record.started = true;
    if (record.kind == detail::TweenKind::Value) record.start = record.get();
  }
  int loop = 0;
  float progress = 1;
  if (record.duration > 0) {
    const float loopsPlayed = std::floor(played / record.duration);
    loop = static_cast<int>(loopsPlayed);
    progress = played / record.duration - loopsPlayed;
    if (record.loops > 0 && loop >= record.loops) {
      loop = record.loops - 1;
      progress = 1;
    }
  } else if (record.loops > 0) {
    loop = record.loops - 1;
  }
  if (record.loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
  const float eased =
      record.useCurve ? record.curve.Evaluate(progress) : Evaluate(record.ease, progress, record.easeShape);
  switch (record.kind) {
    case detail::TweenKind::Value: Apply(record, loop, eased); return true;
    case detail::TweenKind::Sequence: return PlaySequenceLoop(slot, loop, eased * record.duration);
    case detail::TweenKind::Callback: return true;
  }
  return true;
}

void TweenManager::Apply(Record& record, int loop, float eased) {
  const bool rotation = record.valueKind == TweenValueKind::Rotation;
  TweenValue value = record.start;
  switch (record.motion) {
    case detail::TweenMotion::To:
      if (rotation) {
        glm::quat from = AsQuat(record.start);
        glm::quat to = AsQuat(record.end);
        if (record.loopType == LoopType::Incremental && loop > 0) {
          const glm::quat step = glm::inverse(from) * to;
          from = from * glm::angleAxis(glm::angle(step) * static_cast<float>(loop), glm::axis(step));
          to = from * step;
        }
        value = Pack(glm::slerp(from, to, eased));
      } else {
        const TweenValue change = record.end - record.start;
        const float base = record.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
        value = record.start + change * (base + eased);
      }
      break;
    case detail::TweenMotion::Punch: {
      const float wave = detail::PunchWave(eased, record.vibrato, record.elasticity);
      value = rotation ? Pack(AsQuat(record.start) * Euler(glm::vec3(record.end) * wave))
                       : record.start + record.end * wave;
      break;
    }
    case detail::TweenMotion::Shake: {
      const glm::vec3 offset =
          detail::ShakeOffset(eased, glm::vec3(record.end), record.vibrato, record.randomness, record.seed);
      value = rotation ? Pack(AsQuat(record.start) * Euler(offset)) : record.start + TweenValue(offset, 0);
      break;
    }
  }
  record.set(value);
}

bool TweenManager::PlaySequenceLoop(std::uint32_t slot, int loop, float position) {
  Record& record = records_[slot];
  if (loop != record.lastLoop) {
    // Close the loop that was playing, then (restarting) rewind to the start of the new one.
    const bool restart = record.loopType != LoopType::Yoyo;
    // A yoyo loop with an odd index runs backwards and so closes at 0; other loops close at the
    // full duration. For a 1 s restarting loop, a step from 0.95 to 1.05 renders 1, then 0, then
    // 0.05, so that items near the end still finish.
    const float closing = restart || record.lastLoop % 2 == 0 ? record.duration : 0.0f;
    // Set before rendering, because the callbacks run there can re-enter this method through
    // Kill(true).
    record.lastLoop = loop;
    if (!RenderSequence(slot, closing)) return false;
    if (restart && !RenderSequence(slot, 0)) return false;
  }
  return RenderSequence(slot, position);
}

bool TweenManager::RenderSequence(std::uint32_t slot, float position) {
  Record& sequence = records_[slot];
  const std::uint32_t generation = sequence.generation;
  std::vector<detail::SequenceEntry>& entries = sequence.entries;
  // Items the playhead moved back before return to their start, latest first, so that of several
  // items animating one value the earliest one leaves its start value.
  for (std::size_t i = entries.size(); i-- > 0;) {
    detail::SequenceEntry& entry = entries[i];
    if (!entry.reached || position >= entry.at) continue;
    entry.reached = false;
    // Below any local time, so the next arrival counts as coming from before the end and
    // OnComplete runs again, even for an item of zero length.
    entry.lastLocalTime = -1;
    if (IsLive(entry.slot, entry.generation) && !Goto(entry.slot, 0)) return false;
  }
  for (detail::SequenceEntry& entry : entries) {
    if (position < entry.at) break;
    if (!IsLive(slot, generation)) return true;  // killed by a callback
    if (!IsLive(entry.slot, entry.generation)) continue;
    Record& item = records_[entry.slot];
    const float total = item.TotalDuration();
    const float local = std::min(position - entry.at, total);
    const bool firstReach = !entry.reached;
    // An item past its end keeps local == total and is left alone, so it does not overwrite a
    // later item on the same value.
    if (!firstReach && local == entry.lastLocalTime) continue;
    const float before = entry.lastLocalTime;
    // Recorded before any callback runs, so that re-entering the sequence does not fire this item
    // twice.
    entry.reached = true;
    entry.lastLocalTime = local;
    if (item.kind == detail::TweenKind::Callback) {
      Complete(item);
      continue;
    }
    if (!Goto(entry.slot, local)) return false;
    // Completes only on the step that crosses the end: from 0.25 to 0.3 of a 0.3 s item, but not
    // while it rests there.
    if (local >= total && before < total) Complete(item);
  }
  return true;
}

void TweenManager::Complete(Record& record) {
  if (!record.onComplete) return;
  // A Kill(true) from inside the callback must not complete the record a second time. Releases wait
  // while the manager is busy, so the record stays in place meanwhile.
  const bool wasCompleting = record.completing;
  record.completing = true;
  record.onComplete();
  // Restored rather than cleared, since Kill may have set the flag before calling this.
  record.completing = wasCompleting;
}

void TweenManager::MarkKilled(std::uint32_t slot) {
  Record& record = records_[slot];
  if (!record.live) return;
  record.live = false;
  // Raised at the kill rather than at the release, so handles go stale while the slot still waits.
  ++record.generation;
  for (const detail::SequenceEntry& entry : record.entries) {
    if (IsLive(entry.slot, entry.generation)) MarkKilled(entry.slot);
  }
  if (busy_ > 0) {
    pendingReleases_.push_back(slot);
  } else {
    Release(slot);
  }
}

void TweenManager::Release(std::uint32_t slot) {
  Record& record = records_[slot];
  // The generation must outlive the reset, or an old handle could match the slot's next tween.
  const std::uint32_t generation = record.generation;
  std::vector<detail::SequenceEntry> entries = std::move(record.entries);
  AnimationCurve curve = std::move(record.curve);
  record = Record{};
  record.generation = generation;
  entries.clear();
  record.entries = std::move(entries);  // keep the storage for the next sequence
  record.curve = std::move(curve);      // likewise; useCurve is off
  freeSlots_.push_back(slot);
}

void TweenManager::FlushReleases() {
  // Index loop: destroying the captures of a released callback may kill more tweens.
  for (std::size_t i = 0; i < pendingReleases_.size(); ++i) Release(pendingReleases_[i]);
  pendingReleases_.clear();
}

}  // namespace engine
