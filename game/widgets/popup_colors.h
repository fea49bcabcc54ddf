#pragma once

#include "engine/render/color.h"

// The red of refusals over the player's head ("MAX", "NOTHING TO BLOW UP").
inline constexpr engine::Color kPopupRed = engine::ColorFromHex(0xFF4A3D);
