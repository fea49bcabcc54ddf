#pragma once

#include "engine/core/component.h"

namespace engine {

// Clips everything below it to its rectangle, for drawing and for the pointer alike.
class RectMask final : public Component {};

}  // namespace engine
