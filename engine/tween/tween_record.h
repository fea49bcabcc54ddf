#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_value.h"

namespace engine {

enum class LoopType : std::uint8_t {
  Restart,      // every loop runs from the start again
  Yoyo,         // every other loop runs backwards
  Incremental,  // every loop goes on from where the last ended (value tweens; sequences restart)
};

namespace detail {

enum class TweenKind : std::uint8_t { Value, Sequence, Callback };
enum class TweenMotion : std::uint8_t { To, Punch, Shake };

// One item on a sequence's timeline.
struct SequenceEntry {
  float at = 0;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  float lastLocalTime = -1;
  bool reached = false;  // the playhead has passed its start since the last rewind
};

// The pooled state behind a tween or sequence handle.
struct TweenRecord {
  std::uint32_t generation = 1;
  bool live = false;
  TweenKind kind = TweenKind::Value;
  TweenMotion motion = TweenMotion::To;
  TweenValueKind valueKind = TweenValueKind::Vector;
  bool started = false;
  bool nested = false;  // played by a sequence, not by the manager
  bool unscaled = false;
  bool useCurve = false;
  bool completing = false;
  bool hasTarget = false;
  LoopType loopType = LoopType::Restart;
  int loops = 1;  // -1: forever
  Ease ease = Ease::OutQuad;
  EaseShape easeShape;
  AnimationCurve curve;
  float duration = 0;  // of one loop; for a sequence, the length of its timeline
  float delay = 0;
  double elapsed = 0;  // time played, delay included
  std::int64_t createdFrame = 0;
  int lastLoop = 0;
  Ref<Object> target;
  // To: start and end. Punch: end is the punch. Shake: end is the strength.
  TweenValue start{0};
  TweenValue end{0};
  int vibrato = 10;
  float elasticity = 1;
  float randomness = 0;
  std::uint32_t seed = 0;
  TweenGetter get;
  TweenSetter set;
  TweenCallback onComplete;
  std::vector<SequenceEntry> entries;  // in start order; keeps its capacity when the record is reused
  float lastAddedAt = 0;

  float TotalDuration() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
  }
};

}  // namespace detail
}  // namespace engine
