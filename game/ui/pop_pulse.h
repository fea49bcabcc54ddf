#pragma once

#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

// The little "got it" pulse of a counter: scale to 1.1 and back to 1 in 0.2 s, on unscaled time so
// it plays while the game is paused. A pulse that is still running is left alone, so quick gains
// give one pulse, not a stack of them; the handle reads inactive again once it ends.
void PopPulseOnce(engine::Transform& target, engine::Sequence& sequence);
