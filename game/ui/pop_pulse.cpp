/*
 * Plays a short scale pulse through a sequence handle the caller keeps; each counter needs its
 * own, since a shared one would swallow the other's pulses.
 */
#include "game/ui/pop_pulse.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

void PopPulseOnce(engine::Transform& target, engine::Sequence& sequence) {
  if (sequence.active()) return;
  sequence = engine::Tweens::CreateSequence()
                 .Append(engine::Tweens::Scale(target, 1.1f, 0.1f).SetEase(engine::Ease::Linear))
                 .Append(engine::Tweens::Scale(target, 1.0f, 0.1f).SetEase(engine::Ease::Linear))
                 .SetTarget(target.gameObject())
                 .SetUpdate(true);
}
